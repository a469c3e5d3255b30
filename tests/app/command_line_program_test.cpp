// The real program asked a question (--help, --version) or given a line it does not
// understand: it answers and leaves, with no display at all, and with a display it could use,
// starting nothing: no lock, no settings, no database, no first run used up.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "program_run.h"
#include "xvfb_server.h"

namespace lumora::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

class CommandLineProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* root = std::getenv("LUMORA_TEST_ROOT");
    folder_ = fs::path(root ? root : ::testing::TempDir()) / "command-line";
  }

  // A fresh, empty world for one run: every trace a start would leave lands in it.
  std::vector<std::string> fresh_world(bool with_display) {
    fs::remove_all(folder_);
    for (const char* part : {"app", "config", "data", "runtime"}) {
      fs::create_directories(folder_ / part);
      fs::permissions(folder_ / part, fs::perms::owner_all);
    }
    std::vector<std::string> environment = {
        "QT_QPA_PLATFORM=xcb",
        "WAYLAND_DISPLAY",
        "LUMORA_APP_DIR=" + (folder_ / "app").string(),
        "LUMORA_USER_HIVE=" + (folder_ / "config" / "user.reg").string(),
        "LUMORA_SYSTEM_HIVE=" + (folder_ / "config" / "system.reg").string(),
        "XDG_CONFIG_HOME=" + (folder_ / "config").string(),
        "XDG_DATA_HOME=" + (folder_ / "data").string(),
        "XDG_RUNTIME_DIR=" + (folder_ / "runtime").string(),
    };
    environment.push_back(with_display ? "DISPLAY=" + x_.display() : std::string("DISPLAY"));
    return environment;
  }

  // What a start left behind: the lock and the channel, the hives, the database.
  std::vector<std::string> traces() const {
    std::vector<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(folder_)) {
      if (!entry.is_directory() && entry.path().filename() != "stdout.txt" &&
          entry.path().filename() != "stderr.txt")
        found.push_back(entry.path().lexically_relative(folder_).string());
    }
    return found;
  }

  XvfbServer x_;
  fs::path folder_;
};

TEST_F(CommandLineProgramTest, QuestionsAreAnsweredAndWrongLinesRefusedBeforeAnythingStarts) {
  const std::string usage_start = "Usage: lumora ";
  const struct {
    std::vector<std::string> arguments;
    int status;
    std::string out;  // the start of standard output
    std::string err;  // all of standard error
  } cases[] = {
      {{"--help"}, 0, usage_start, ""},
      {{"-h"}, 0, usage_start, ""},
      {{"--version"}, 0, "Lumora ", ""},
      {{"--bogus"}, 2, "", "lumora: unknown option '--bogus'. Try 'lumora --help'.\n"},
      {{"stray"}, 2, "", "lumora: unexpected argument 'stray'. Try 'lumora --help'.\n"},
      {{"fsbe55whxkc", "-x"}, 2, "", "lumora: unknown option '-x'. Try 'lumora --help'.\n"},
      {{"--export-csv", "usage.csv", "--bogus"},
       2,
       "",
       "lumora: unknown option '--bogus'. Try 'lumora --help'.\n"},
  };
  for (const bool with_display : {false, true}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(c.arguments.front() + (with_display ? " with a display" : " without one"));
      const Finished finished = run_lumora(c.arguments, fresh_world(with_display), folder_, 30s);
      EXPECT_EQ(finished.status, c.status) << finished.err;
      if (c.out.empty()) {
        EXPECT_EQ(finished.out, "");
      } else {
        EXPECT_EQ(finished.out.substr(0, c.out.size()), c.out) << finished.out;
      }
      EXPECT_EQ(finished.err, c.err);
      EXPECT_EQ(traces(), std::vector<std::string>{});
    }
  }
}

TEST_F(CommandLineProgramTest, TheHelpNamesEveryOptionAndTheVersionIsOneLine) {
  const Finished help = run_lumora({"--help"}, fresh_world(false), folder_);
  for (const char* option :
       {"\n  -h, --help ", "\n      --version ", "\n      --export-csv FILE "}) {
    EXPECT_NE(help.out.find(option), std::string::npos) << option << "\n" << help.out;
  }
  const Finished version = run_lumora({"--version"}, fresh_world(false), folder_);
  EXPECT_EQ(version.out.find('\n'), version.out.size() - 1) << version.out;
}

// In the user's language: the help, a wrong line and the missing display are said in it, and
// name the option as typed. English is the case above.
TEST_F(CommandLineProgramTest, TheAnswersAreInTheUsersLanguage) {
  const Finished english_help = run_lumora({"--help"}, fresh_world(false), folder_);
  const Finished english_wrong = run_lumora({"--bogus"}, fresh_world(false), folder_);
  const Finished english_start = run_lumora({}, fresh_world(false), folder_);
  for (const char* language : {"de", "fr", "es", "it", "pt_BR", "nl", "pl", "ru", "zh_CN", "ja"}) {
    SCOPED_TRACE(language);
    std::vector<std::string> environment = fresh_world(false);
    environment.push_back(std::string("LANG=") + language + ".UTF-8");
    const Finished help = run_lumora({"--help"}, environment, folder_);
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out, english_help.out);
    EXPECT_NE(help.out.find("--export-csv"), std::string::npos) << help.out;
    const Finished wrong = run_lumora({"--bogus"}, environment, folder_);
    EXPECT_EQ(wrong.status, 2);
    EXPECT_NE(wrong.err, english_wrong.err);
    // The option as typed, in the language's own quotation marks, on one line.
    EXPECT_NE(wrong.err.find("--bogus"), std::string::npos) << wrong.err;
    EXPECT_EQ(std::count(wrong.err.begin(), wrong.err.end(), '\n'), 1) << wrong.err;
    EXPECT_NE(wrong.err.find("lumora --help"), std::string::npos) << wrong.err;
    const Finished start = run_lumora({}, environment, folder_);
    EXPECT_EQ(start.status, 1);
    EXPECT_NE(start.err, english_start.err);
    EXPECT_NE(start.err.find("DISPLAY"), std::string::npos) << start.err;
    EXPECT_EQ(traces(), std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace lumora::test
