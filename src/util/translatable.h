#pragma once

// Marks a text for the translators where Qt is not at hand (the engine, the stores, the
// report service's options): lupdate reads it as QT_TRANSLATE_NOOP (scripts/translations),
// and it is the English text itself. A window or a program's main translates it later with
// QCoreApplication::translate(context, text).
#define LUMORA_TRANSLATE_NOOP(context, text) text
