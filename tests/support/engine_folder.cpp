/*
 * Makes a uniquely named directory, puts app/ with a copy of the built lme.lmt in it, and deletes
 * the whole tree when the object goes.
 */
#include "engine_folder.h"

#include <cstdlib>
#include <stdexcept>

#include "test_paths.h"

namespace lumora::test {

namespace fs = std::filesystem;

namespace {

fs::path make_private_folder(const std::string& prefix) {
  const char* base = std::getenv("LUMORA_TEST_ROOT");
  std::string pattern =
      (fs::path(base ? base : fs::temp_directory_path().c_str()) / (prefix + ".XXXXXX")).string();
  // mkdtemp replaces the six X's inside pattern itself, so the string returned is the real path.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a test folder");
  return pattern;
}

}  // namespace

EngineFolder::EngineFolder(const std::string& prefix)
    : root_(make_private_folder(prefix)), hives_{user_hive(), system_hive()} {
  fs::create_directories(app_folder());
  fs::copy_file(fs::path(kBinDir) / "lme.lmt", app_folder() / "lme.lmt");
}

EngineFolder::~EngineFolder() {
  std::error_code ignored;
  fs::remove_all(root_, ignored);
}

}  // namespace lumora::test
