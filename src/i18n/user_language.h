#pragma once

#include <QString>
#include <QStringList>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

class QCoreApplication;

namespace lumora {

// Reads one environment variable; nothing when it is unset.
using EnvironmentReader = std::function<std::optional<std::string>(const char*)>;
// The process's own environment.
std::optional<std::string> process_environment(const char* name);

// The languages the user reads, best first, as gettext finds them: the first of LC_ALL,
// LC_MESSAGES and LANG that is set names the locale; unless that is C or POSIX, the colon
// list of LANGUAGE comes before it. Each entry is given without codeset or modifier and then
// without territory ("de_AT.UTF-8@euro" gives "de_AT", "de"). Empty for a C locale.
QStringList user_languages(const EnvironmentReader& environment = process_environment);

// Where the translations of an installed or built program lie: <prefix>/share/lumora/
// translations beside the <prefix>/bin that holds the program.
std::filesystem::path translations_folder(const std::filesystem::path& program_folder);

// Installs into the running application the translations of the first of `languages` that
// Lumora has in `folder`, over the English plural forms built into the program, and Qt's
// own translations of that language for its standard buttons and dialogs. The translators
// live as long as the application. Answers the language used ("de", "pt_BR"), or "en".
QString install_translations(QCoreApplication& app, const QStringList& languages,
                             const std::filesystem::path& folder);

// install_translations with the user's languages and the program's own folder.
QString install_user_translations(QCoreApplication& app,
                                  const std::filesystem::path& program_folder);

}  // namespace lumora
