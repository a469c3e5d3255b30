/*
 * Checks how the folder functions turn environment variables and the state of the disk into paths.
 * Most tests follow one pattern: a ScopedEnvironment sets the variables, the function under test
 * is called, and the destructor puts the old values back, even when an ASSERT or a skip leaves the
 * test early. Tests that need real folders get them from scratch(). The read-only case needs more
 * arranging, so a helper does it and reports when it could not.
 */
#include "platform/folders.h"

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <string>

namespace lumora {
namespace {

namespace fs = std::filesystem;

// Sets environment variables for one test and puts the previous values back.
class ScopedEnvironment {
 public:
  void set(const char* name, const std::optional<std::string>& value) {
    // Saves a value on the first set() of a name alone. With HOME at /a, set() to /b and then /c
    // keeps /a saved; saving again would restore /b. A variable that was unset is saved as
    // nullopt, so the destructor unsets it.
    if (!saved_.contains(name)) {
      const char* old = std::getenv(name);
      saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
    }
    if (value) {
      setenv(name, value->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }
  ~ScopedEnvironment() {
    for (const auto& [name, value] : saved_) {
      if (value) {
        setenv(name.c_str(), value->c_str(), 1);
      } else {
        unsetenv(name.c_str());
      }
    }
  }

 private:
  std::map<std::string, std::optional<std::string>> saved_;
};

// Folders made here are not emptied, so a file written in one run is still there in the next under
// the same root. Give each role its own name: "installed" must not share a folder with "portable",
// which holds a template.
fs::path scratch(const std::string& name) {
  const char* root = std::getenv("LUMORA_TEST_ROOT");
  const fs::path folder =
      fs::path(root ? root : fs::temp_directory_path().string()) / "folders" / name;
  fs::create_directories(folder);
  return folder;
}

TEST(Folders, XdgVariablesAndHomeFallBacks) {
  ScopedEnvironment env;
  env.set("HOME", "/home/clerk");
  env.set("XDG_CONFIG_HOME", "/cfg");
  env.set("XDG_DATA_HOME", "/data");
  EXPECT_EQ(config_folder(), fs::path("/cfg/lumora"));
  EXPECT_EQ(data_folder(), fs::path("/data/lumora"));

  for (const char* unusable : {"", "relative/path"}) {
    SCOPED_TRACE(unusable);
    env.set("XDG_CONFIG_HOME", unusable);
    env.set("XDG_DATA_HOME", unusable);
    EXPECT_EQ(config_folder(), fs::path("/home/clerk/.config/lumora"));
    EXPECT_EQ(data_folder(), fs::path("/home/clerk/.local/share/lumora"));
  }
  env.set("XDG_CONFIG_HOME", std::nullopt);
  env.set("XDG_DATA_HOME", std::nullopt);
  EXPECT_EQ(config_folder(), fs::path("/home/clerk/.config/lumora"));
  EXPECT_EQ(data_folder(), fs::path("/home/clerk/.local/share/lumora"));
}

TEST(Folders, HivesFollowTheirOverridesElseTheConfigFolder) {
  ScopedEnvironment env;
  env.set("XDG_CONFIG_HOME", "/cfg");
  env.set("LUMORA_USER_HIVE", std::nullopt);
  env.set("LUMORA_SYSTEM_HIVE", std::nullopt);
  EXPECT_EQ(user_hive_path(), fs::path("/cfg/lumora/user.reg"));
  EXPECT_EQ(system_hive_path(), fs::path("/cfg/lumora/system.reg"));
  env.set("LUMORA_USER_HIVE", "/elsewhere/mine.reg");
  env.set("LUMORA_SYSTEM_HIVE", "/etc/lumora/shared.reg");
  EXPECT_EQ(user_hive_path(), fs::path("/elsewhere/mine.reg"));
  EXPECT_EQ(system_hive_path(), fs::path("/etc/lumora/shared.reg"));
  const HiveLocations hives = hive_locations_from_environment();
  EXPECT_EQ(hives.user, fs::path("/elsewhere/mine.reg"));
  EXPECT_EQ(hives.system, fs::path("/etc/lumora/shared.reg"));
  env.set("LUMORA_USER_HIVE", "");
  EXPECT_EQ(user_hive_path(), fs::path("/cfg/lumora/user.reg"));
}

TEST(Folders, ApplicationFolderChoice) {
  ScopedEnvironment env;
  // The override wins over the program folder, as the end of this test shows, so it has to be
  // unset while the other choices are checked.
  env.set("LUMORA_APP_DIR", std::nullopt);
  env.set("XDG_DATA_HOME", scratch("data").string());
  const fs::path with_template = scratch("portable");
  // The temporary stream closes at the end of this statement, so the template is on disk before
  // application_folder() looks for it.
  std::ofstream(with_template / "lme.lmt") << "template";
  const fs::path without_template = scratch("installed");

  EXPECT_EQ(application_folder(with_template), with_template);
  EXPECT_EQ(application_folder(without_template), data_folder());
  EXPECT_EQ(application_folder(""), data_folder());

  // A template named lme.lmt that is a folder is no template.
  const fs::path odd = scratch("odd");
  fs::create_directories(odd / "lme.lmt");
  EXPECT_EQ(application_folder(odd), data_folder());

  env.set("LUMORA_APP_DIR", "/opt/lumora-data");
  EXPECT_EQ(application_folder(with_template), fs::path("/opt/lumora-data"));
}

// Whether application_folder() keeps `folder` once the folder cannot be written: by mode
// bits for an ordinary user, by a read-only bind mount in a private mount namespace for
// root (whom mode bits do not stop). Nothing when neither can be arranged.
std::optional<bool> kept_when_read_only(const fs::path& folder) {
  if (geteuid() != 0) {
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    const bool kept = application_folder(folder) == folder;
    // Gives the owner write access again, so a later run can write its template into the same
    // folder.
    fs::permissions(folder, fs::perms::owner_all);
    return kept;
  }
  const pid_t child = fork();
  if (child == 0) {
    const char* path = folder.c_str();
    // The private namespace keeps these mounts out of the test process, and making "/" private
    // stops them from spreading back. The folder is bound onto itself first, because the read-only
    // flag takes effect in the remount.
    if (unshare(CLONE_NEWNS) != 0 ||
        mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount(path, path, nullptr, MS_BIND, nullptr) != 0 ||
        mount(nullptr, path, nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
      _exit(2);
    }
    // The exit status carries the answer to the parent: 1 for kept, 0 for not kept, 2 for a mount
    // that failed. _exit() leaves without running the exit handlers copied from the test program.
    _exit(application_folder(folder) == folder ? 1 : 0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) == 2) return std::nullopt;
  return WEXITSTATUS(status) == 1;
}

TEST(Folders, ReadOnlyProgramFolderIsNotUsed) {
  ScopedEnvironment env;
  env.set("LUMORA_APP_DIR", std::nullopt);
  const fs::path read_only = scratch("readonly");
  std::ofstream(read_only / "lme.lmt") << "template";
  // Shows that the folder is chosen while writable, so a different choice below can come from the
  // lost write access alone.
  ASSERT_EQ(application_folder(read_only), read_only);
  const auto kept = kept_when_read_only(read_only);
  if (!kept) GTEST_SKIP() << "cannot make a folder read-only here";
  EXPECT_FALSE(*kept);
}

TEST(Folders, ProgramFolderHoldsThisTestProgram) {
  const fs::path folder = program_folder();
  EXPECT_TRUE(folder.is_absolute());
  EXPECT_TRUE(fs::exists(folder / "platform_system_test"));
}

}  // namespace
}  // namespace lumora
