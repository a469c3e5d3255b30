// The pieces of the process entry: the one-instance lock, the signals that end the
// program, the application folder and the load failure's message.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QCoreApplication>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>

#include "app/display_session.h"
#include "app/modMain.h"
#include "app/shutdown_signals.h"
#include "app/single_instance.h"
#include "persistence/clsRegistry.h"
#include "persistence/usage_database.h"

namespace lumora::test {
namespace {

namespace fs = std::filesystem;

// Checks the small decisions made around the program's start and end: which display platform to
// use, who holds the session's lock, how signals reach the event loop, and how failures and
// arguments become text. The display and command-line tests pass plain values in, while the lock
// tests change the process's environment and use real files, so they depend on variables being set
// and put back in order. Folders come from one helper that empties the named folder at each call,
// so a second call with the same name destroys what the first one held.
fs::path scratch(const std::string& name) {
  const char* root = std::getenv("LUMORA_TEST_ROOT");
  const fs::path folder = fs::path(root ? root : fs::temp_directory_path().string()) / name;
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder;
}

TEST(DisplaySessionTest, ADesktopIsNeededAndWaylandWindowsGoThroughXWayland) {
  // One text for the three cases with neither display, whether or not a platform that needs one
  // was asked for.
  const std::string missing =
      "Lumora needs a graphical desktop session: DISPLAY and WAYLAND_DISPLAY are not set.";
  // A session is listed as DISPLAY, WAYLAND_DISPLAY and the platform asked for, with empty text
  // for unset. A platform is preferred in one case only, when both displays are set and the user
  // chose none: {":0", "wayland-0", ""} gives "xcb", while the same displays with "wayland" give
  // nothing.
  const struct {
    const char* name;
    DisplaySession session;
    std::optional<std::string> problem;
    std::optional<std::string> platform;
  } cases[] = {
      {"no display at all", {"", "", ""}, missing, std::nullopt},
      {"no display, the X11 platform asked for", {"", "", "xcb"}, missing, std::nullopt},
      {"no display, the Wayland platform asked for",
       {"", "", "wayland-egl"},
       missing,
       std::nullopt},
      {"no display, a platform that needs none", {"", "", "offscreen"}, std::nullopt, std::nullopt},
      {"an X11 session", {":0", "", ""}, std::nullopt, std::nullopt},
      {"Wayland with XWayland", {":0", "wayland-0", ""}, std::nullopt, "xcb"},
      {"Wayland with XWayland, the user's own platform",
       {":0", "wayland-0", "wayland"},
       std::nullopt,
       std::nullopt},
      {"Wayland without XWayland", {"", "wayland-0", ""}, std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(missing_display_problem(c.session), c.problem);
    EXPECT_EQ(preferred_platform(c.session), c.platform);
  }
}

TEST(SingleInstanceTest, OnlyOneHolderOfTheSessionLockAtATime) {
  const fs::path lock = scratch("lock") / "lumora-test.lock";
  // Held by pointer so that the lock can be released in the middle of the test.
  auto first = std::make_unique<SingleInstance>(lock);
  EXPECT_TRUE(first->owns());
  {
    // The lock keeps out a second holder even within the same process. Being refused is not a
    // failure: owns() and failed() are both false, which lets a caller tell "already running" from
    // "could not lock".
    SingleInstance second(lock);
    EXPECT_FALSE(second.owns());
    EXPECT_FALSE(second.failed());
  }
  first.reset();
  // The file's earlier use does not matter; once the first holder has gone, the same path can be
  // locked again.
  SingleInstance third(lock);
  EXPECT_TRUE(third.owns());
}

TEST(SingleInstanceTest, TheLockFileIsNamedForTheSession) {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  ASSERT_NE(runtime, nullptr);
  // Slashes become underscores and dots stay, so "c2/../x" gives "c2_.._x", one file name that
  // cannot lead out of the runtime folder.
  setenv("XDG_SESSION_ID", "c2/../x", 1);
  EXPECT_EQ(SingleInstance::lock_file_path(), fs::path(runtime) / "lumora-c2_.._x.lock");
  unsetenv("XDG_SESSION_ID");
  // With no session id the display names the session, and its colon is replaced as well: ":7.0"
  // gives "_7.0".
  setenv("DISPLAY", ":7.0", 1);
  EXPECT_EQ(SingleInstance::lock_file_path(), fs::path(runtime) / "lumora-_7.0.lock");
  // Without a runtime folder the lock lives in a private folder of this user under /tmp.
  const std::string saved = runtime;
  // The value was copied first, because changing the environment may invalidate the pointer from
  // getenv(). It is put back before the checks, so a failing one leaves the variable in place.
  unsetenv("XDG_RUNTIME_DIR");
  const fs::path fallback = SingleInstance::lock_file_path();
  setenv("XDG_RUNTIME_DIR", saved.c_str(), 1);
  EXPECT_EQ(fallback.parent_path().parent_path(), fs::path("/tmp"));
  // The folder must exist by now with exactly mode 0700; any bit for group or others fails the
  // comparison.
  EXPECT_EQ(fs::status(fallback.parent_path()).permissions() & fs::perms::all,
            fs::perms::owner_all);
}

// The session's lock file in the runtime folder is a link, another user's file, or the folder
// itself is open to others: the lock is taken in a private place instead, and still keeps a
// second copy out.
TEST(SingleInstanceTest, APlantedOrLinkedLockIsRefusedAndAPrivateOneUsedInstead) {
  // Copied into a string before setenv() replaces the variable, for the restore at the end. The
  // variable has to be set, as a string cannot be built from null.
  const std::string saved_runtime = std::getenv("XDG_RUNTIME_DIR");
  // The private place may be the user's folder under /tmp, which every test on the machine
  // shares, so the session's name is this test's own.
  const std::string session = "planted-" + std::to_string(getpid());
  setenv("XDG_SESSION_ID", session.c_str(), 1);
  const fs::path runtime = scratch("runtime");
  fs::permissions(runtime, fs::perms(0700));
  setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
  const fs::path planted = runtime / ("lumora-" + session + ".lock");
  const fs::path elsewhere = scratch("elsewhere") / "target";
  std::ofstream(elsewhere).put('x');
  struct Case {
    const char* name;
    std::function<void()> plant;
  };
  // The steps are only stored here. They capture the paths by reference and run one at a time in
  // the loop, each on a folder that has just been put right.
  const Case cases[] = {
      {"a link", [&] { fs::create_symlink(elsewhere, planted); }},
      {"another user's file",
       [&] {
         std::ofstream(planted).put('x');
         // Giving a file to another user takes root's rights on Linux, so this case needs the
         // tests to run with them. The assertion leaves only this lambda, not the test.
         ASSERT_EQ(chown(planted.c_str(), 65534, 65534), 0);
       }},
      {"a second name of a file", [&] { fs::create_hard_link(elsewhere, planted); }},
      {"a folder open to others", [&] { fs::permissions(runtime, fs::perms(0777)); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Undoes the case before: remove() takes away a link itself and not its target, and the mode
    // goes back to 0700 after a case that opened the folder.
    fs::remove(planted);
    fs::permissions(runtime, fs::perms(0700));
    c.plant();
    // Built without a path, so the object chooses the place itself and has to turn the planted one
    // down.
    SingleInstance first;
    EXPECT_TRUE(first.owns()) << first.problem();
    EXPECT_FALSE(first.failed()) << first.problem();
    EXPECT_NE(first.path(), planted);
    EXPECT_EQ(fs::status(first.path().parent_path()).permissions() & fs::perms::all,
              fs::perms::owner_all);
    // Both objects must settle on the same private place. If each chose its own, both would own a
    // lock and two copies could run.
    SingleInstance second;
    EXPECT_FALSE(second.owns());
    EXPECT_FALSE(second.failed()) << second.problem();
  }
  // The planted files were never written to.
  std::ifstream in(elsewhere);
  // The symbolic link and the hard link both lead to this file, so truncating or writing the lock
  // through either would change the single "x".
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "x");
  setenv("XDG_RUNTIME_DIR", saved_runtime.c_str(), 1);
  unsetenv("XDG_SESSION_ID");
}

TEST(ShutdownSignalsTest, EachSignalArrivesThroughTheEventLoop) {
  for (const int number : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(number);
    // Must exist before the raise: the default action of all three signals ends the process. A new
    // object each round also shows that the handlers can be set up again after being torn down.
    ShutdownSignals watch;
    int received = 0;
    QObject::connect(&watch, &ShutdownSignals::shutdown_requested, [&](int n) { received = n; });
    // raise() returns only after the handler has run, so the zero checked next shows that the
    // handler itself emitted nothing.
    ASSERT_EQ(std::raise(number), 0);
    EXPECT_EQ(received, 0);  // nothing runs inside the handler
    // Stops as soon as the number arrives and after 1000 rounds at the latest, so a lost signal
    // shows as a failed comparison.
    for (int i = 0; i < 1000 && received == 0; ++i)
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    EXPECT_EQ(received, number);
  }
}

TEST(LoadFailureTest, TheMessageNamesTheFileAndTheReason) {
  const fs::path folder = scratch("hives");
  const fs::path hive = folder / "user.reg";
  fs::create_directories(hive);  // a folder where the file should be cannot be read
  // The system hive does not exist either, yet the message has to name the user hive, the one with
  // a folder in its place.
  const HiveLocations hives{hive, folder / "system.reg"};
  const std::string text =
      describe_load_failure(RegistryError(0x800407D0, "Could not open registry section"), hives);
  EXPECT_NE(text.find(hive.string()), std::string::npos) << text;
  EXPECT_NE(text.find("Is a directory"), std::string::npos) << text;
  // A database error already names its file, so its text passes through unchanged and the hives
  // play no part.
  EXPECT_EQ(
      describe_load_failure(DatabaseError("The usage database /x/lme.lml does not exist."), hives),
      "The usage database /x/lme.lml does not exist.");
}

TEST(CommandLineTest, ArgumentsAreJoinedByBlanks) {
  char program[] = "lumora";
  char first[] = "fsbe55whxkc";
  char second[] = "two words";
  // The program's own name in argv[0] is left out, so a count of 1 gives empty text. No quotes are
  // added: "two words" as one argument reads the same as two arguments.
  char* argv[] = {program, first, second};
  EXPECT_EQ(joined_command_line(3, argv), "fsbe55whxkc two words");
  EXPECT_EQ(joined_command_line(1, argv), "");
}

}  // namespace
}  // namespace lumora::test
