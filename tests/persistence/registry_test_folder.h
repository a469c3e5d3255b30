#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/folders.h"

namespace lumora::test {

// A fresh folder for both hives (hives()) for the life of the object. It is readable by
// everyone so a test can also use it as an unprivileged user; it is removed at the end,
// whatever permissions a test left on it.
class RegistryFolder {
 public:
  RegistryFolder();
  ~RegistryFolder();
  RegistryFolder(const RegistryFolder&) = delete;
  RegistryFolder& operator=(const RegistryFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path user_hive() const { return path_ / "user.reg"; }
  std::filesystem::path system_hive() const { return path_ / "system.reg"; }
  HiveLocations hives() const { return {user_hive(), system_hive()}; }
  // Names of the files in the folder, sorted.
  std::vector<std::string> file_names() const;

 private:
  std::filesystem::path path_;
};

std::string read_text(const std::filesystem::path& path);
void write_text(const std::filesystem::path& path, const std::string& text);

// What a registry call did when run by run_unprivileged.
struct Outcome {
  bool failed = false;
  std::uint32_t number = 0;
  std::string message;
  std::string result;  // the text a load returned
};

// Runs the call as a user without special rights: as root, in a child process that has
// switched to the nobody user, so permission bits apply; otherwise in this process.
Outcome run_unprivileged(const std::function<std::string()>& call);

}  // namespace lumora::test
