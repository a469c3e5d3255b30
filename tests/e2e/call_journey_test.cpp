// The real program during a call: a real PulseAudio server (Debian's pulseaudio, with a null
// sink) and parec recording from it, logind's stand-in on a private system bus listing an
// idle inhibitor, and a program the user listed running. A planned break waits while each
// lasts, the debug log names why, and the break shows once it ends.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "idle_desktop.h"
#include "journey.h"
#include "pulse_server.h"

namespace lumora::test {
namespace {

namespace fs = std::filesystem;

constexpr int kMinute0948 = 9 * 60 + 48;  // the first Micro Pause of the 21-minute grid after 09:47

// A helper process of the test's own, ended with the test.
class Child {
 public:
  explicit Child(pid_t pid) : pid_(pid) {}
  ~Child() { end(); }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;
  void end() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }
  bool started() const { return pid_ > 0; }

 private:
  pid_t pid_;
};

class CallJourney : public Journey {
 protected:
  // The name of a program of this test's own (a copy of sleep): the machine's process tree
  // is shared with the tests that run beside this one, so no other may run a program of it.
  static std::string own_program_name() { return "lmcall-" + std::to_string(getpid()); }

  // Launches the program in debug mode at 09:32, forty times as fast, and waits for its window.
  void launch(const std::vector<std::string>& environment = {}) {
    desk_->launch({local_epoch(2011, 2, 5, 9, 32), 40, "", false}, {kDebugSwitch}, environment);
    ASSERT_TRUE(wait_until([&] { return desk_->main_window().has_value(); })) << desk_->log_text();
  }

  // Steady typing over the 09:48 Micro Pause: nothing shows, and it is held for `reason`.
  void expect_held_for(const std::string& reason) {
    ASSERT_TRUE(drive_to_minute(kMinute0948 + 3, true)) << desk_->log_text();
    EXPECT_TRUE(breaks_seen_.empty())
        << breaks_seen_[0].type << " at minute " << breaks_seen_[0].minute << "\n"
        << held_story();
    const auto held = debug_lines("Holding break");
    ASSERT_EQ(held.size(), 1u) << desk_->log_text();
    EXPECT_EQ(held[0].first, "Holding break :: Micro Pause (" + reason + ")");
    EXPECT_EQ(held[0].second.substr(0, 5), "09:48");
    EXPECT_TRUE(debug_lines("Raising break").empty());
  }

  // What the program logged of its breaks, for a failure.
  std::string held_story() {
    std::string story;
    for (const auto& [line, time] : debug_lines(""))
      if (line.find("reak") != std::string::npos) story += time + " " + line + "\n";
    return story;
  }

  // Once the call ended: the waiting Micro Pause shows within a few of the program's seconds.
  void expect_released() {
    const int ended = program_minute();
    ASSERT_TRUE(drive([&] { return break_showing_; }, true, 30s)) << desk_->log_text();
    ASSERT_EQ(breaks_seen_.size(), 1u);
    EXPECT_EQ(breaks_seen_[0].type, "Micro Pause");
    EXPECT_LE(breaks_seen_[0].minute, ended + 1);
    const auto released = debug_lines("Releasing held break");
    ASSERT_EQ(released.size(), 1u) << desk_->log_text();
    EXPECT_EQ(released[0].first, "Releasing held break :: Micro Pause");
    ASSERT_EQ(debug_lines("Raising break").size(), 1u) << "shown once";
    ASSERT_TRUE(drive([&] { return !break_showing_; }, false, 60s));
    ASSERT_EQ(desk_->terminate(), 0) << desk_->log_text();
  }
};

TEST_F(CallJourney, ARecordingOnTheSoundServerHoldsTheBreakUntilItEnds) {
  PulseServer pulse(desk_->folder() / "pulse");
  ASSERT_TRUE(pulse.running()) << pulse.reason();
  Child recording(pulse.start_recording());
  ASSERT_TRUE(recording.started());
  ASSERT_TRUE(wait_until([&] { return pulse.recording_streams() == 1; }));

  launch(pulse.client_environment());
  expect_held_for("microphone in use");
  desk_->screenshot("e2e-call-microphone-held");

  recording.end();
  ASSERT_TRUE(wait_until([&] { return pulse.recording_streams() == 0; }));
  expect_released();
}

TEST_F(CallJourney, AnIdleInhibitorOfAnotherProgramHoldsTheBreakUntilItIsReleased) {
  PrivateBus system_bus;
  const fs::path locks = desk_->folder() / "inhibitors";
  const auto set_locks = [&](const std::string& text) {
    std::ofstream(locks.string() + ".new") << text;
    fs::rename(locks.string() + ".new", locks);
  };
  // A video player of the same user keeps the desktop awake.
  set_locks("idle|totem|Playing a video|block|" + std::to_string(getuid()) + "|4242\n");
  const fs::path logind_log = desk_->folder() / "logind.log";
  Child logind(spawn({LUMORA_LOGIN1_STANDIN},
                     {"DBUS_SYSTEM_BUS_ADDRESS=" + system_bus.address(),
                      "LOGIN1_STANDIN_INHIBITORS=" + locks.string()},
                     logind_log));
  const auto logind_said = [&](const std::string& start) {
    std::ifstream in(logind_log);
    for (std::string line; std::getline(in, line);)
      if (line.rfind(start, 0) == 0) return true;
    return false;
  };
  ASSERT_TRUE(wait_until([&] { return logind_said("ready"); }));

  launch({"DBUS_SYSTEM_BUS_ADDRESS=" + system_bus.address()});
  expect_held_for("idle inhibitor");
  EXPECT_TRUE(logind_said("ListInhibitors"));

  set_locks("");
  expect_released();
}

TEST_F(CallJourney, AListedProgramHoldsTheBreakWhileItRuns) {
  const std::string name = own_program_name();
  const fs::path program = desk_->folder() / name;
  fs::copy_file("/bin/sleep", program);
  Child call(spawn({program.string(), "600"}, {}));
  ASSERT_TRUE(call.started());
  write_settings({{"break_hold_programs", "teams, " + name}});

  launch();
  expect_held_for(name + " is running");
  desk_->screenshot("e2e-call-program-held");

  call.end();
  expect_released();
}

TEST_F(CallJourney, WithTheSettingOffACallHoldsNothing) {
  const std::string name = own_program_name();
  const fs::path program = desk_->folder() / name;
  fs::copy_file("/bin/sleep", program);
  Child call(spawn({program.string(), "600"}, {}));
  ASSERT_TRUE(call.started());
  write_settings({{"break_hold_programs", name}, {"break_hold_calls", "False"}});

  launch();
  ASSERT_TRUE(drive([&] { return break_showing_; }, true, 60s)) << desk_->log_text();
  ASSERT_EQ(breaks_seen_.size(), 1u);
  EXPECT_EQ(breaks_seen_[0].type, "Micro Pause");
  EXPECT_TRUE(debug_lines("Holding break").empty());
  const auto raised = debug_lines("Raising break");
  ASSERT_EQ(raised.size(), 1u) << desk_->log_text();
  EXPECT_EQ(raised[0].second.substr(0, 5), "09:48");
  ASSERT_TRUE(drive([&] { return !break_showing_; }, false, 60s));
  ASSERT_EQ(desk_->terminate(), 0) << desk_->log_text();
}

}  // namespace
}  // namespace lumora::test
