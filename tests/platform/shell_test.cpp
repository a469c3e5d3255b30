#include "platform/shell.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "opener_standin.h"

namespace lumora {
namespace {

TEST(XdgShell, HandsTheAddressOverAsOneArgumentWithoutAShell) {
  const std::vector<std::string> hostile = {
      "http://example.com/a;touch pwned-semicolon",
      "http://example.com/\"quoted\" 'single'",
      "http://example.com/with spaces  and\ttab",
      "http://example.com/$(touch pwned-dollar)",
      "http://example.com/`touch pwned-backtick`",
      "http://example.com/?a=1&b=2|cat>pwned-pipe",
      "-n --help",
      "",
  };
  for (const auto& address : hostile) {
    SCOPED_TRACE(address);
    test::OpenerStandIn opener;
    // A shell would run these relative to the current folder: make it the stand-in's.
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(opener.folder());
    const std::string with_paths =
        address + " $(touch " + (opener.folder() / "pwned-abs").string() + ")";
    XdgShell shell;
    EXPECT_GT(shell.open_address(with_paths), 32);
    const auto arguments = opener.received_arguments();
    ASSERT_TRUE(arguments.has_value()) << "the opener was not run";
    EXPECT_EQ(*arguments, std::vector<std::string>{with_paths});
    for (const auto& entry : std::filesystem::directory_iterator(opener.folder())) {
      EXPECT_EQ(entry.path().filename().string().find("pwned"), std::string::npos) << entry.path();
    }
    std::filesystem::current_path(previous);
  }
}

TEST(XdgShell, LeavesNoChildBehind) {
  test::OpenerStandIn opener;
  XdgShell shell;
  ASSERT_GT(shell.open_address("http://example.com/"), 32);
  ASSERT_TRUE(opener.received_arguments().has_value());
  // Only the short-lived middle child was ours, and it has been reaped already.
  errno = 0;
  // With -1 and WNOHANG, 0 would mean a child is still running and a positive value one that was
  // not reaped; ECHILD means there is none at all.
  EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
  EXPECT_EQ(errno, ECHILD);
}

TEST(XdgShell, OpenerInheritsNoneOfOurFiles) {
  test::OpenerStandIn opener;
  // Opened without close-on-exec, as a careless part of the program might.
  const int original = open("/dev/null", O_RDONLY);
  // dup2 leaves close-on-exec clear on the copy. The number 200 is far above what the opener would
  // open itself, so finding it there means it was inherited.
  const int leaked = dup2(original, 200);
  close(original);
  ASSERT_EQ(leaked, 200);
  XdgShell shell;
  ASSERT_GT(shell.open_address("http://example.com/"), 32);
  ASSERT_TRUE(opener.received_arguments().has_value());
  const auto descriptors = opener.open_descriptors();
  // An empty list would let the count below pass without anything having been looked at.
  EXPECT_FALSE(descriptors.empty());
  EXPECT_EQ(std::count(descriptors.begin(), descriptors.end(), leaked), 0);
  close(leaked);
}

TEST(XdgShell, MissingOpenerIsAFailure) {
  test::OpenerStandIn nothing(false);
  XdgShell shell;
  EXPECT_LE(shell.open_address("http://example.com/"), 32);
}

TEST(XdgShell, OpenerThatCannotBeExecutedIsAFailure) {
  test::OpenerStandIn opener(false);
  // Executable, but its interpreter does not exist: exec itself fails.
  const auto script = opener.folder() / "bin" / "xdg-open";
  // The temporary stream closes the file at the end of this statement. Were it still open for
  // writing, exec would fail for that reason instead of the missing interpreter.
  std::ofstream(script) << "#!/nonexistent/interpreter\n";
  std::filesystem::permissions(script, std::filesystem::perms::owner_all);
  XdgShell shell;
  EXPECT_LE(shell.open_address("http://example.com/"), 32);
}

}  // namespace
}  // namespace lumora
