/*
 * Checks which folder ready_application_folder picks for the program's files and how the template
 * lme.lmt gets there. The fixture lays out a small installed tree, points XDG_DATA_HOME into it
 * and puts the environment back afterwards, so a test starts with a shared template and no user
 * folder. Tests then change one thing, such as an override, a template beside the program, a
 * read-only folder or a missing template, before calling the function and reading the result from
 * disk. Cases that need an unwritable folder go through while_read_only, which may run the step in
 * a child process, so they report by exception. The last test asks installed_template_path
 * directly and needs no fixture.
 */
#include "platform/installed_template.h"

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <string>

#include "platform/folders.h"
#include "traced_flushes.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;

// The stream is a temporary, so it is flushed and closed at the end of its statement and the code
// under test sees the whole text. An existing file is truncated first, which is how an empty
// `text` makes an empty file.
void write_file(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

// A missing file reads as an empty string: the stream that failed to open yields the end iterator
// at once. A comparison with the expected text then fails without an exception.
std::string read_file(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Runs `step` while `folder` cannot be written: by mode bits for an ordinary user, by a
// read-only bind mount in a private mount namespace (in a child process) for root, whom
// mode bits do not stop. Answers nothing when neither can be arranged, else whether `step`
// returned without throwing.
std::optional<bool> while_read_only(const fs::path& folder, const std::function<void()>& step) {
  // The effective user decides, as that is what the kernel checks file access against.
  if (::geteuid() != 0) {
    fs::permissions(folder, fs::perms::owner_write, fs::perm_options::remove);
    bool passed = true;
    try {
      step();
    } catch (const std::exception&) {
      passed = false;
    }
    // Reached whether or not `step` threw, so later checks and any cleanup find the folder
    // writable again.
    fs::permissions(folder, fs::perms::owner_write, fs::perm_options::add);
    return passed;
  }
  // The mounts are made in a child so that they vanish with it and the test process keeps its own
  // view. The exit code carries the answer: 0 for returned, 1 for threw, 2 for mounts that could
  // not be made. The child leaves by _exit, so it never goes on to run the rest of the test
  // program.
  const pid_t child = ::fork();
  if (child == 0) {
    const char* path = folder.c_str();
    // The order matters. The new namespace comes first, then private propagation, or the mounts
    // could spread back to the parent's namespace. The folder must be bound onto itself before the
    // remount, because the read-only flag is set on a mount point and an ordinary folder is not
    // one.
    if (::unshare(CLONE_NEWNS) != 0 ||
        ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount(path, path, nullptr, MS_BIND, nullptr) != 0 ||
        ::mount(nullptr, path, nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
      ::_exit(2);
    }
    try {
      step();
    } catch (const std::exception&) {
      ::_exit(1);
    }
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) == 2) return std::nullopt;
  return WEXITSTATUS(status) == 0;
}

// An installed copy in a fresh folder: <prefix>/bin (no template beside the program) and
// <prefix>/share/lumora/lme.lmt, and the user's own XDG data folder, empty.
class InstalledCopy : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* root = std::getenv("LUMORA_TEST_ROOT");
    ASSERT_NE(root, nullptr) << "run through tests/support/isolated";
    // Named after the running test, so tests under the same root do not meet each other's files.
    base_ = fs::path(root) / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::create_directories(base_);
    prefix_ = base_ / "prefix";
    fs::create_directories(prefix_ / "bin");
    write_file(prefix_ / "share" / "lumora" / "lme.lmt", kInstalled);
    // The path is set but not created, which lets the first-start test see how the missing levels
    // are made.
    set_variable("XDG_DATA_HOME", (base_ / "home" / ".local" / "share").string());
    // An override inherited from the caller's shell would otherwise decide the folder in all these
    // tests.
    set_variable("LUMORA_APP_DIR", std::nullopt);
  }
  void TearDown() override {
    // An entry without a value stands for a variable that did not exist before, so it is removed
    // and not set to an empty string.
    for (const auto& [name, value] : saved_) {
      if (value) {
        setenv(name.c_str(), value->c_str(), 1);
      } else {
        unsetenv(name.c_str());
      }
    }
  }
  void set_variable(const std::string& name, const std::optional<std::string>& value) {
    // The first value seen is the one to restore. The override test sets LUMORA_APP_DIR after
    // SetUp has already unset it; saving again there would record "unset" and lose the caller's
    // value.
    if (!saved_.contains(name)) {
      const char* old = std::getenv(name.c_str());
      saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
    }
    if (value) {
      setenv(name.c_str(), value->c_str(), 1);
    } else {
      unsetenv(name.c_str());
    }
  }
  fs::path program_folder() const { return prefix_ / "bin"; }
  fs::path user_folder() const { return base_ / "home" / ".local" / "share" / "lumora"; }

  static constexpr const char* kInstalled = "installed template";
  fs::path base_;
  fs::path prefix_;
  std::map<std::string, std::optional<std::string>> saved_;
};

TEST_F(InstalledCopy, TheCopyOfTheTemplateIsFlushedWithItsFolderAndLeavesNothingBeside) {
  fs::create_directories(user_folder());
  // The log goes into base_, outside the user folder, so it does not disturb the count of entries
  // below.
  const auto flushed =
      test::flushes_of([&] { ready_application_folder(program_folder()); }, base_ / "strace.log");
  ASSERT_TRUE(flushed.has_value());
  // The copy before it takes the template's name, then the folder that holds the name.
  const std::string folder = fs::canonical(user_folder()).string();
  ASSERT_EQ(flushed->size(), 2u);
  // rfind with position 0 matches only at the start, so this is a "starts with" test; the end of
  // the temporary name is left open.
  EXPECT_EQ(flushed->front().rfind(folder + "/lme.lmt.tmp.", 0), 0u) << flushed->front();
  EXPECT_EQ(flushed->back(), folder);
  EXPECT_EQ(read_file(user_folder() / "lme.lmt"), kInstalled);
  // One entry means that the template is there and its temporary copy is gone.
  EXPECT_EQ(std::distance(fs::directory_iterator(user_folder()), fs::directory_iterator()), 1);
}

TEST_F(InstalledCopy, FirstStartMakesThePrivateUserFolderAndCopiesTheTemplate) {
  const fs::path folder = ready_application_folder(program_folder());
  EXPECT_EQ(folder, user_folder());
  EXPECT_EQ(read_file(user_folder() / "lme.lmt"), kInstalled);
  struct stat info {};
  ASSERT_EQ(::stat(user_folder().c_str(), &info), 0);
  // The mask drops the file type bits that st_mode also holds, leaving the permissions to compare.
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  // The missing levels above it are private too; nothing else is left in the folder.
  ASSERT_EQ(::stat(user_folder().parent_path().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  EXPECT_EQ(std::distance(fs::directory_iterator(user_folder()), fs::directory_iterator()), 1);
  // The installed file is untouched.
  EXPECT_EQ(read_file(prefix_ / "share" / "lumora" / "lme.lmt"), kInstalled);
}

TEST_F(InstalledCopy, AUserTemplateIsKeptAndAnEmptyOneReplaced) {
  struct Case {
    const char* existing;
    const char* expected;
  };
  // Both cases use the same folder in turn, so the second starts by cutting the kept template down
  // to an empty file. The live database beside it must come through both.
  for (const Case& c :
       {Case{"the user's own template", "the user's own template"}, Case{"", kInstalled}}) {
    SCOPED_TRACE(c.existing);
    write_file(user_folder() / "lme.lmt", c.existing);
    write_file(user_folder() / "lme.lml", "live database");
    EXPECT_EQ(ready_application_folder(program_folder()), user_folder());
    EXPECT_EQ(read_file(user_folder() / "lme.lmt"), c.expected);
    EXPECT_EQ(read_file(user_folder() / "lme.lml"), "live database");
  }
}

TEST_F(InstalledCopy, TheOverrideFolderWinsGetsTheTemplateAndTheUserFolderIsLeftAlone) {
  // The folder is not created here, so the call itself has to make it.
  const fs::path chosen = base_ / "chosen";
  set_variable("LUMORA_APP_DIR", chosen.string());
  EXPECT_EQ(ready_application_folder(program_folder()), chosen);
  EXPECT_TRUE(fs::is_directory(chosen));
  EXPECT_EQ(read_file(chosen / "lme.lmt"), read_file(prefix_ / "share" / "lumora" / "lme.lmt"));
  EXPECT_FALSE(fs::exists(user_folder()));
}

TEST_F(InstalledCopy, AProgramFolderWithItsTemplateIsTheApplicationFolder) {
  write_file(program_folder() / "lme.lmt", "portable template");
  EXPECT_EQ(ready_application_folder(program_folder()), program_folder());
  EXPECT_FALSE(fs::exists(user_folder()));
}

TEST_F(InstalledCopy, AReadOnlyPortableCopyLendsItsOwnTemplate) {
  write_file(program_folder() / "lme.lmt", "portable template");
  const fs::path expected = user_folder();
  const auto passed = while_read_only(program_folder(), [&] {
    // A failed EXPECT in the forked child would not reach the parent's results, so the step throws
    // and the exit code tells the parent.
    if (ready_application_folder(program_folder()) != expected)
      throw std::runtime_error("wrong folder");
  });
  if (!passed) GTEST_SKIP() << "cannot make a folder read-only here";
  EXPECT_TRUE(*passed);
  // The child's read-only mount covered the program folder alone, so the template it wrote to the
  // user folder is on the shared file system and visible here.
  EXPECT_EQ(read_file(user_folder() / "lme.lmt"), "portable template");
}

TEST_F(InstalledCopy, NoTemplateAnywhereIsAClearErrorUnlessALiveDatabaseIsThere) {
  fs::remove(prefix_ / "share" / "lumora" / "lme.lmt");
  try {
    ready_application_folder(program_folder());
    ADD_FAILURE() << "expected an error";
  } catch (const std::runtime_error& error) {
    // The message must name both the missing template and the folder that was to receive it.
    EXPECT_NE(std::string(error.what()).find("lme.lmt"), std::string::npos) << error.what();
    EXPECT_NE(std::string(error.what()).find(user_folder().string()), std::string::npos)
        << error.what();
  }
  // With a live database in place the template is no longer needed, so the same call now succeeds.
  write_file(user_folder() / "lme.lml", "live database");
  EXPECT_EQ(ready_application_folder(program_folder()), user_folder());
}

TEST_F(InstalledCopy, AFileWhereTheFolderShouldBeIsReported) {
  // Writes a regular file at the very path where the folder is expected.
  write_file(user_folder(), "not a folder");
  EXPECT_THROW(ready_application_folder(program_folder()), std::runtime_error);
}

// The lookup is tried in three growing states: no template gives nothing, then the shared one is
// found, then one beside the program takes precedence although the shared one still exists.
TEST(InstalledTemplatePath, LooksBesideTheProgramThenInTheSharedDataFolder) {
  const char* root = std::getenv("LUMORA_TEST_ROOT");
  ASSERT_NE(root, nullptr);
  const fs::path prefix = fs::path(root) / "lookup";
  fs::create_directories(prefix / "bin");
  EXPECT_EQ(installed_template_path(prefix / "bin"), std::nullopt);
  write_file(prefix / "share" / "lumora" / "lme.lmt", "shared");
  EXPECT_EQ(installed_template_path(prefix / "bin"), prefix / "share" / "lumora" / "lme.lmt");
  write_file(prefix / "bin" / "lme.lmt", "beside");
  EXPECT_EQ(installed_template_path(prefix / "bin"), prefix / "bin" / "lme.lmt");
}

}  // namespace
}  // namespace lumora
