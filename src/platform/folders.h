#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace lumora {

// Where Lumora keeps its files. Each location can be overridden from the environment so
// tests and portable copies never touch the user's own files.
//
// The application folder (database, template, debug/) is LUMORA_APP_DIR when set, else the
// program's own folder when it holds lme.lmt and is writable, else $XDG_DATA_HOME/lumora.
std::filesystem::path application_folder(const std::filesystem::path& program_folder);
// The folder of the running program (from /proc/self/exe).
std::filesystem::path program_folder();
// $XDG_CONFIG_HOME/lumora (or ~/.config/lumora).
std::filesystem::path config_folder();
// $XDG_DATA_HOME/lumora (or ~/.local/share/lumora).
std::filesystem::path data_folder();
// LUMORA_USER_HIVE, else config_folder()/user.reg: stands in for HKEY_CURRENT_USER.
std::filesystem::path user_hive_path();
// LUMORA_SYSTEM_HIVE, else config_folder()/system.reg: stands in for HKEY_LOCAL_MACHINE.
std::filesystem::path system_hive_path();

// Why nothing can be made or written in `folder`, in words ("its folder "/x" is on a
// read-only file system"), or nothing when it can: asked of the folder when it exists, else of
// the nearest folder above it that does, where it would be made.
std::optional<std::string> unwritable_folder_reason(const std::filesystem::path& folder);

// The two hive files the registry keeps its values in.
struct HiveLocations {
  std::filesystem::path user;    // HKEY_CURRENT_USER
  std::filesystem::path system;  // HKEY_LOCAL_MACHINE
};
// Both hives as the environment names them (user_hive_path, system_hive_path); read once,
// where a program starts, and handed on from there.
HiveLocations hive_locations_from_environment();

}  // namespace lumora
