/*
 * Works out where the program's files belong, without creating anything. A LUMORA_ variable wins
 * where one exists; otherwise the paths are built by xdg_folder on the XDG variables or, failing
 * those, on home_folder. The environment is read at each call, so a change between calls moves the
 * answer. unwritable_folder_reason stands apart and examines a folder the caller already has.
 */
#include "platform/folders.h"

#include <pwd.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <system_error>

#include "platform/application_files.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;

// An environment variable's value, or nothing when it is unset or empty.
std::optional<std::string> environment(const char* name) {
  const char* value = std::getenv(name);
  if (!value || !*value) return std::nullopt;
  return std::string(value);
}

// HOME comes before the passwd entry, so a changed HOME moves every path built on it.
fs::path home_folder() {
  if (const auto home = environment("HOME")) return *home;
  if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) return entry->pw_dir;
  return fs::temp_directory_path();
}

// An XDG base folder: the variable when it holds an absolute path (relative ones are to be
// ignored), else the fall-back under the home folder.
fs::path xdg_folder(const char* variable, const fs::path& fallback_under_home) {
  if (const auto value = environment(variable); value && fs::path(*value).is_absolute()) {
    return *value;
  }
  return home_folder() / fallback_under_home;
}

// Making an entry in a folder takes both write and search permission; access checks them for the
// real user id.
bool is_writable_folder(const fs::path& folder) { return access(folder.c_str(), W_OK | X_OK) == 0; }

}  // namespace

fs::path application_folder(const fs::path& program_folder) {
  // The override is taken as it stands, with no check that it exists or can be written.
  if (const auto overridden = environment("LUMORA_APP_DIR")) return *overridden;
  std::error_code error;
  // With the error_code overload, a folder that cannot be examined counts as lacking the template
  // instead of throwing.
  if (!program_folder.empty() &&
      fs::is_regular_file(program_folder / kTemplateDatabaseName, error) &&
      is_writable_folder(program_folder)) {
    return program_folder;
  }
  return data_folder();
}

fs::path program_folder() {
  std::error_code error;
  const fs::path program = fs::read_symlink("/proc/self/exe", error);
  // If this fails as well the path is empty, which application_folder passes over.
  if (error) return fs::current_path(error);
  return program.parent_path();
}

fs::path config_folder() { return xdg_folder("XDG_CONFIG_HOME", ".config") / "lumora"; }

fs::path data_folder() {
  return xdg_folder("XDG_DATA_HOME", fs::path(".local") / "share") / "lumora";
}

fs::path user_hive_path() {
  if (const auto overridden = environment("LUMORA_USER_HIVE")) return *overridden;
  return config_folder() / "user.reg";
}

fs::path system_hive_path() {
  if (const auto overridden = environment("LUMORA_SYSTEM_HIVE")) return *overridden;
  return config_folder() / "system.reg";
}

std::optional<std::string> unwritable_folder_reason(const fs::path& folder) {
  std::error_code error;
  fs::path existing = folder;
  // Climbs to the nearest folder that exists: for /home/a/x/y with only /home/a present, /home/a
  // is judged. The root is its own parent, which ends the climb; a relative path may run out and
  // become empty, and then no reason is given.
  while (!existing.empty() && !fs::exists(existing, error) && existing != existing.parent_path())
    existing = existing.parent_path();
  if (existing.empty()) return std::nullopt;
  const std::string shown = "\"" + existing.string() + "\"";
  struct statvfs volume {};
  // Asked before the permissions, because access refuses on a read-only file system too and would
  // give the less exact reason.
  if (::statvfs(existing.c_str(), &volume) == 0 && (volume.f_flag & ST_RDONLY) != 0)
    return "its folder " + shown + " is on a read-only file system";
  if (!is_writable_folder(existing)) return "its folder " + shown + " is read-only for this user";
  return std::nullopt;
}

HiveLocations hive_locations_from_environment() { return {user_hive_path(), system_hive_path()}; }

}  // namespace lumora
