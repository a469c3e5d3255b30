/*
 * Checks how choose_key_source settles on a source and what it tells the user when it cannot
 * observe the keyboard. Tests hand it settings built by settings_of, with a display nobody serves
 * and folders that are missing or hold no real device, so the outcome here is "none" and the
 * interest lies in the reasons. The order of those reasons shows the order in which sources were
 * tried. The choice carries the text in `problem`, and the log stream receives it too. Two further
 * parts check the reading of the environment and the wording of evdev_problem.
 */
#include "platform/key_source_choice.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "key_source_settings_of.h"
#include "platform/key_state_evdev.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;
using test::settings_of;
using ::testing::HasSubstr;
using ::testing::Not;

// A folder of this test's own, standing in for /dev/input.
fs::path scratch_folder(const std::string& name) {
  const char* root = std::getenv("LUMORA_TEST_ROOT");
  fs::path folder = fs::path(root != nullptr ? root : fs::temp_directory_path().string()) / name;
  // Leftovers of an earlier run are cleared, since mkfifo fails on a name that already exists.
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder;
}

constexpr const char* kBadDisplay = ":4093";  // nothing listens there

TEST(KeySourceChoice, NoneIsHonouredAndSaysSo) {
  std::ostringstream log;
  KeySourceChoice choice = choose_key_source(settings_of("none", kBadDisplay, "/nonexistent"), log);
  EXPECT_EQ(choice.name, "none");
  // Even "none" comes with a source object, one that answers 0 for a key, so callers have
  // something to ask.
  ASSERT_NE(choice.source, nullptr);
  EXPECT_EQ(choice.source->key_state(kVkA), 0);
  EXPECT_THAT(choice.problem, HasSubstr("LUMORA_INPUT is set to \"none\""));
  EXPECT_THAT(log.str(), HasSubstr(choice.problem));
}

TEST(KeySourceChoice, RequestedX11WithABadDisplayFallsBackToNoneWithTheReason) {
  std::ostringstream log;
  KeySourceChoice choice = choose_key_source(settings_of("x11", kBadDisplay, "/nonexistent"), log);
  EXPECT_EQ(choice.name, "none");
  // The whole text is compared to fix its order: the consequence for the user, then what was
  // requested, then why that failed.
  EXPECT_EQ(choice.problem,
            "Lumora cannot observe keyboard activity, so it records every second as idle and "
            "cannot tell when you "
            "need a break. LUMORA_INPUT asks for the X11 source, but: The X server at DISPLAY "
            "\":4093\" could not "
            "be reached.");
  // The log holds this one line and nothing more, so the reason is not reported twice.
  EXPECT_EQ(log.str(), "lumora: " + choice.problem + "\n");
}

TEST(KeySourceChoice, RequestedEvdevWithoutDevicesExplainsWhatWasFound) {
  // Three folders are tried: one empty, one with entries that are not input devices, and one that
  // does not exist. The first two share a message; the missing folder has its own.
  const fs::path empty = scratch_folder("input-empty");
  const fs::path fake = scratch_folder("input-fake");
  std::ofstream(fake / "event0") << "not a device";
  // A pipe without a writer blocks a plain open for reading, so this entry would hang the test if
  // the devices were opened without O_NONBLOCK.
  ASSERT_EQ(::mkfifo((fake / "event1").c_str(), 0600), 0);
  struct Case {
    std::string folder;
    std::string expected;
  };
  const Case cases[] = {
      {empty.string(), "No keyboard or mouse was found in " + empty.string() + "."},
      {fake.string(), "No keyboard or mouse was found in " + fake.string() + "."},
      {(empty / "missing").string(), "There is no " + (empty / "missing").string() +
                                         " folder, so no keyboard or mouse can be read directly."},
  };
  for (const Case& c : cases) {
    std::ostringstream log;
    KeySourceChoice choice = choose_key_source(settings_of("evdev", kBadDisplay, c.folder), log);
    EXPECT_EQ(choice.name, "none") << c.folder;
    EXPECT_THAT(choice.problem,
                HasSubstr("LUMORA_INPUT asks for the evdev source, but: " + c.expected));
    // An explicit request for evdev does not fall through to X11, so the bad display must not be
    // mentioned.
    EXPECT_THAT(choice.problem, Not(HasSubstr("X server")));
  }
}

// Looks for the library's name among the files mapped into this process, which shows whether it
// has been loaded without loading it.
bool libevdev_mapped() {
  std::ifstream maps("/proc/self/maps");
  std::stringstream text;
  text << maps.rdbuf();
  return text.str().find("libevdev") != std::string::npos;
}

// Run in a child of its own, since another test of this program may have loaded it already.
TEST(KeySourceChoice, LibevdevIsLoadedOnlyWhenTheDevicesAreLookedAt) {
  const fs::path fake = scratch_folder("input-load");
  std::ofstream(fake / "event0") << "not a device";
  const pid_t child = ::fork();
  if (child == 0) {
    std::ostringstream log;
    // `step` doubles as the exit code: it is raised before the next check, so a failure leaves
    // with the number of the check that failed, from 1 to 4.
    int step = 1;
    if (libevdev_mapped()) ::_exit(step);
    ++step;
    choose_key_source(settings_of("none", kBadDisplay, fake.string()), log);
    // Asking for X11 fails on the bad display, and this failure must not lead to a look at the
    // devices either.
    choose_key_source(settings_of("x11", kBadDisplay, fake.string()), log);
    if (libevdev_mapped()) ::_exit(step);
    ++step;
    // The file is opened and asked as a device would be: that needs the library.
    KeySourceChoice choice =
        choose_key_source(settings_of("evdev", kBadDisplay, fake.string()), log);
    if (choice.name != "none" ||
        choice.problem.find("No keyboard or mouse was found") == std::string::npos) {
      ::_exit(step);
    }
    ++step;
    if (!libevdev_mapped()) ::_exit(step);
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  // Indexed by the child's exit code; the empty first entry keeps code 1 at index 1. The order
  // must follow the steps above.
  const char* failed_steps[] = {
      "", "libevdev is mapped at start", "choosing none or X11 mapped libevdev",
      "the evdev source did not say what it found", "the evdev source did not load libevdev"};
  const int code = WEXITSTATUS(status);
  // Codes outside 1 to 4 have no entry in the table, so the range is checked before indexing.
  EXPECT_EQ(code, 0) << (code > 0 && code < 5 ? failed_steps[code] : "the child failed");
}

TEST(KeySourceChoice, AutomaticWithNothingUsableGivesBothReasons) {
  std::ostringstream log;
  // An empty request means the automatic choice. Without a Wayland display X11 is tried first, so
  // its reason precedes the one about the devices.
  KeySourceChoice choice = choose_key_source(settings_of("", "", "/nonexistent/input"), log);
  EXPECT_EQ(choice.name, "none");
  EXPECT_EQ(choice.problem,
            "Lumora cannot observe keyboard activity, so it records every second as idle and "
            "cannot tell when you "
            "need a break. DISPLAY is not set, so there is no X server to watch. There is no "
            "/nonexistent/input "
            "folder, so no keyboard or mouse can be read directly.");
}

TEST(KeySourceChoice, WaylandSessionTriesTheDevicesFirst) {
  std::ostringstream log;
  KeySourceChoice choice =
      choose_key_source(settings_of("", kBadDisplay, "/nonexistent", "wayland-0"), log);
  EXPECT_EQ(choice.name, "none");
  // A Wayland display name changes the order: devices, then the desktop's idle time through
  // compositor and session bus, and X11 last.
  EXPECT_EQ(
      choice.problem,
      "Lumora cannot observe keyboard activity, so it records every second as idle and "
      "cannot tell when you "
      "need a break. There is no /nonexistent folder, so no keyboard or mouse can be read "
      "directly. The Wayland compositor at WAYLAND_DISPLAY \"wayland-0\" could not be "
      "reached. DBUS_SESSION_BUS_ADDRESS is not set, so there is no session bus to ask. The X "
      "server at DISPLAY \":4093\" could not be reached.");
  // With no source at all the message belongs in `problem`, and `notice` stays empty.
  EXPECT_EQ(choice.notice, "");
}

TEST(KeySourceChoice, UnknownRequestIsReportedAndTheChoiceIsAutomatic) {
  std::ostringstream log;
  KeySourceChoice choice =
      choose_key_source(settings_of("wayland", kBadDisplay, "/nonexistent"), log);
  EXPECT_EQ(choice.name, "none");
  EXPECT_THAT(log.str(),
              HasSubstr("LUMORA_INPUT=\"wayland\" is not one of x11, evdev, idle or none; choosing "
                        "the input source automatically."));
  EXPECT_THAT(choice.problem, HasSubstr("could not be reached."));
  EXPECT_THAT(choice.problem, HasSubstr("There is no /nonexistent folder"));
}

TEST(KeySourceChoice, FromEnvironmentReadsTheVariables) {
  ::setenv("LUMORA_INPUT", "evdev", 1);
  ::setenv("DISPLAY", ":7", 1);
  ::setenv("WAYLAND_DISPLAY", "wayland-1", 1);
  const KeySourceSettings settings = KeySourceSettings::from_environment();
  EXPECT_EQ(settings.wayland_display, "wayland-1");
  EXPECT_EQ(settings.requested, "evdev");
  EXPECT_EQ(settings.display, ":7");
  // None of the three variables set above names the folder, so this is its default.
  EXPECT_EQ(settings.input_folder, "/dev/input");
}

TEST(EvdevProblem, DeniedDevicesTellTheUserHowToGetAccess) {
  // All 3 nodes found are denied and none is usable, so the message explains the access that is
  // lacking and what granting it means.
  EXPECT_EQ(
      evdev_problem({.folder_exists = true, .nodes = 3, .denied = 3, .usable = 0}, "/dev/input"),
      "You are not allowed to read the keyboards and mice in /dev/input. To let Lumora see them, "
      "add "
      "yourself to the input group (sudo usermod -aG input $USER) and log in again; this lets "
      "every "
      "program you run read your keyboard.");
  // One usable device out of 3 is enough: the two denied ones are not reported as a problem.
  EXPECT_EQ(
      evdev_problem({.folder_exists = true, .nodes = 3, .denied = 2, .usable = 1}, "/dev/input"),
      "");
}

}  // namespace
}  // namespace lumora
