#pragma once

#include <filesystem>
#include <optional>

namespace lumora {

// Where an installed copy of Lumora keeps its empty usage database lme.lmt: the program's
// own folder (a portable copy that may be read-only), else <prefix>/share/lumora beside the
// <prefix>/bin that holds the program. Nothing when neither holds the file.
std::optional<std::filesystem::path> installed_template_path(
    const std::filesystem::path& program_folder);

// The help page installed with the program: <prefix>/share/doc/lumora/help.html beside the
// <prefix>/bin that holds the program (the build tree keeps one in the same place). Nothing
// when there is none.
std::optional<std::filesystem::path> installed_help_page(
    const std::filesystem::path& program_folder);

// Resolves the application folder (application_folder()), creates it with mode 0700 when it
// is missing, and when it is not the program's own folder and holds no usable lme.lmt copies
// the installed one into it. Answers the folder. Throws std::runtime_error naming the folder or
// file and the reason when the folder cannot be made or the copy fails.
std::filesystem::path ready_application_folder(const std::filesystem::path& program_folder);

}  // namespace lumora
