#include "platform/installed_template.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "platform/application_files.h"
#include "platform/atomic_file.h"
#include "platform/folders.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;

const std::string kTemplateName(kTemplateDatabaseName);
const std::string kLiveName(kLiveDatabaseName);

// A regular file with at least one byte: a 0-byte file is what an interrupted copy or a
// full disk leaves behind, and the engine could not open a database made from it.
bool is_usable_file(const fs::path& file) {
  std::error_code error;
  return fs::is_regular_file(file, error) && fs::file_size(file, error) > 0 && !error;
}

// Creates `folder` and every missing folder above it with mode 0700, as the base-directory
// rules ask of per-user data folders; folders that already exist keep their mode.
void create_private_folders(const fs::path& folder) {
  std::error_code error;
  if (fs::is_directory(folder, error)) return;
  if (fs::exists(folder, error)) {
    throw std::runtime_error("Lumora could not use its data folder " + folder.string() +
                             ": it exists and is not a folder.");
  }
  std::vector<fs::path> missing;
  for (fs::path level = folder; !level.empty() && !fs::exists(level, error);
       level = level.parent_path()) {
    missing.push_back(level);
    if (level == level.parent_path()) break;
  }
  for (auto level = missing.rbegin(); level != missing.rend(); ++level) {
    if (::mkdir(level->c_str(), 0700) != 0 && errno != EEXIST) {
      throw std::runtime_error("Lumora could not create its data folder " + folder.string() + ": " +
                               std::strerror(errno) + ".");
    }
  }
}

[[noreturn]] void throw_copy_failure(const fs::path& source, const fs::path& target,
                                     const std::string& reason) {
  throw std::runtime_error("Lumora could not copy the empty database " + source.string() + " to " +
                           target.string() + ": " + reason + ".");
}

// Copies through a private temporary file renamed into place, so `target` is either absent
// or whole even when the copy is cut short or the power fails, and two sessions copying at
// once do not mix.
void copy_file_whole(const fs::path& source, const fs::path& target) {
  try {
    replace_file_with_copy(source, target);
  } catch (const FileReplaceError& error) {
    const bool unreadable = error.step() == FileReplaceError::Step::read_source;
    throw_copy_failure(source, target,
                       unreadable ? "the file could not be read" : std::strerror(error.error()));
  }
}

bool same_folder(const fs::path& a, const fs::path& b) {
  std::error_code error;
  if (fs::equivalent(a, b, error)) return true;
  return a.lexically_normal() == b.lexically_normal();
}

}  // namespace

std::optional<fs::path> installed_template_path(const fs::path& program_folder) {
  if (program_folder.empty()) return std::nullopt;
  const fs::path candidates[] = {
      program_folder / kTemplateName,
      (program_folder / ".." / "share" / "lumora" / kTemplateName).lexically_normal(),
  };
  for (const auto& candidate : candidates) {
    if (is_usable_file(candidate)) return candidate;
  }
  return std::nullopt;
}

fs::path ready_application_folder(const fs::path& program_folder) {
  const fs::path folder = application_folder(program_folder);
  create_private_folders(folder);
  // A portable copy runs from its own folder and is left as it stands; any other folder (the
  // per-user one, or a new one named by LUMORA_APP_DIR) gets the template it needs.
  if (same_folder(folder, program_folder)) return folder;
  const fs::path local_template = folder / kTemplateName;
  if (is_usable_file(local_template)) return folder;

  const auto installed = installed_template_path(program_folder);
  if (!installed) {
    // With a live database already there the engine can do without a template.
    if (is_usable_file(folder / kLiveName)) return folder;
    throw std::runtime_error(
        "Lumora could not find its empty usage database " + std::string(kTemplateName) + " in " +
        folder.string() + ", " + program_folder.string() + " or " +
        (program_folder / ".." / "share" / "lumora").lexically_normal().string() +
        "; reinstall Lumora or set LUMORA_APP_DIR to a folder that holds it.");
  }
  std::error_code error;
  if (fs::equivalent(*installed, local_template, error)) return folder;
  copy_file_whole(*installed, local_template);
  return folder;
}

std::optional<fs::path> installed_help_page(const fs::path& program_folder) {
  const fs::path page = program_folder.parent_path() / "share" / "doc" / "lumora" / "help.html";
  if (!is_usable_file(page)) return std::nullopt;
  return page;
}

}  // namespace lumora
