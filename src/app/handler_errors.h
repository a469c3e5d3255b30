#pragma once

#include <QString>
#include <string>

#include "persistence/user_notices.h"

namespace lumora {

// Reports a failure that reached the top of an event handler (heartbeat, button, menu):
// always on standard error, and in a message box the first time its key is seen, so a
// failure that repeats every second does not bury the desktop in boxes. The key names the
// file and the kind of failure (the whole text when none is given), so a failure whose text
// changes from one repeat to the next still shows one box. The box does not wait for an
// answer, so the heartbeat keeps running behind it.
void report_handler_failure(const std::string& where, const std::string& what,
                            const std::string& key = {});

// Shows a notice from below the windows (user_notices.h) in a box that does not wait for an
// answer, once per key; a failure with the same key shows no box of its own afterwards. A
// notice posted under the key is shown in the user's language.
void show_user_notice(const std::string& key, const std::string& text);

// The notice in the user's language: its sentences translated, or its English text in an
// English interface and for a notice without sentences.
QString notice_words(const UserNotice& notice);

// Sends the notices of the stores to show_user_notice from now on, on the window thread.
void show_user_notices_in_boxes();

// How many message boxes report_handler_failure and show_user_notice have shown in this
// process.
int handler_failure_boxes_shown();

}  // namespace lumora
