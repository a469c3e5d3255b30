#include "engine_folder.h"

#include <cstdlib>
#include <stdexcept>

#include "test_paths.h"

namespace lumora::test {

namespace fs = std::filesystem;

namespace {

fs::path make_private_folder(const std::string& prefix) {
  const char* base = std::getenv("LUMORA_TEST_ROOT");
  std::string pattern = (fs::path(base ? base : fs::temp_directory_path().c_str()) /
                         (prefix + ".XXXXXX"))
                            .string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a test folder");
  return pattern;
}

std::optional<std::string> current_value(const char* name) {
  const char* value = std::getenv(name);
  if (!value) return std::nullopt;
  return std::string(value);
}

void put_back(const char* name, const std::optional<std::string>& value) {
  if (value) {
    setenv(name, value->c_str(), 1);
  } else {
    unsetenv(name);
  }
}

}  // namespace

EngineFolder::EngineFolder(const std::string& prefix)
    : root_(make_private_folder(prefix)),
      saved_user_hive_(current_value("LUMORA_USER_HIVE")),
      saved_system_hive_(current_value("LUMORA_SYSTEM_HIVE")) {
  fs::create_directories(app_folder());
  fs::copy_file(fs::path(kBinDir) / "lme.lmt", app_folder() / "lme.lmt");
  setenv("LUMORA_USER_HIVE", user_hive().c_str(), 1);
  setenv("LUMORA_SYSTEM_HIVE", system_hive().c_str(), 1);
}

EngineFolder::~EngineFolder() {
  put_back("LUMORA_USER_HIVE", saved_user_hive_);
  put_back("LUMORA_SYSTEM_HIVE", saved_system_hive_);
  std::error_code ignored;
  fs::remove_all(root_, ignored);
}

}  // namespace lumora::test
