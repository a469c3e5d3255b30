#include "platform/own_processes.h"

#include <cctype>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>

namespace lumora {

namespace {

bool is_process_folder_name(const std::string& name) {
  if (name.empty()) return false;
  for (const char c : name)
    if (std::isdigit(static_cast<unsigned char>(c)) == 0) return false;
  return true;
}

// The real user of the process, from the "Uid:" line of its status file.
std::optional<uid_t> real_user_of(const std::filesystem::path& process) {
  std::ifstream status(process / "status");
  for (std::string line; std::getline(status, line);) {
    if (!line.starts_with("Uid:")) continue;
    std::istringstream fields(line.substr(4));
    unsigned long long real = 0;
    if (fields >> real) return static_cast<uid_t>(real);
    return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace

bool any_own_process(const std::filesystem::path& proc_root, uid_t uid,
                     const std::function<bool(const std::filesystem::path&)>& visit) {
  std::error_code error;
  std::filesystem::directory_iterator entries(proc_root, error);
  if (error) return false;
  for (const std::filesystem::directory_entry& entry : entries) {
    if (!is_process_folder_name(entry.path().filename().string())) continue;
    if (real_user_of(entry.path()) != uid) continue;
    if (visit(entry.path())) return true;
  }
  return false;
}

}  // namespace lumora
