// The idle-time backends against real compositors from Debian: headless mutter 43 (GNOME's
// idle monitor on its private bus, input through its remote-desktop interface) and KWin
// 5.27 (ext-idle-notify-v1, input through its fake-input protocol).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <thread>

#include "desktop_process.h"
#include "idle_desktop.h"
#include "platform/idle_ext_notify.h"
#include "platform/idle_mutter.h"
#include "platform/key_source_choice.h"
#include "platform/key_state_idle.h"
#include "util/clsFunctions.h"
#include "wake_descriptors.h"

namespace lumora {
namespace {

using namespace std::chrono_literals;
using test::kWakeMustCome;
using test::readable;
using ::testing::HasSubstr;

bool probe(KeyStateSource& keys) {
  FunctionServices services;
  services.keys = &keys;
  return clsFunctions(services).f_inputcheck();
}

int lines_of(const std::string& text) {
  return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

// Probes a heartbeat would make until one is true: the compositor takes input on a thread of
// its own, so the key reaches the idle clock a moment after the call that sent it returns.
bool a_probe_sees_it(KeyStateSource& keys) {
  return test::wait_until([&] { return probe(keys); }, 10s);
}

// mutter can set its idle clock back more than once for one input (a tap is a press and a
// release; a motion reaches more than one of its parts), the later times well after the first
// on a busy machine, so a quiet probe can come between them, and a probe whose answer is late
// says nothing. A quiet second is judged once mutter itself has seen no input for a while,
// the probes meanwhile having taken every answer about the input.
bool input_settles(test::MutterSession& mutter, KeyStateSource& keys) {
  const bool settled = test::wait_until(
      [&] {
        probe(keys);
        return mutter.idle_milliseconds() >= 500;
      },
      10s);
  probe(keys);
  return settled;
}

KeySourceSettings wayland_session_without_devices(const test::MutterSession& mutter) {
  KeySourceSettings settings;
  settings.input_folder = "/nonexistent/input";
  settings.wayland_display = mutter.wayland_display();
  settings.session_bus = mutter.bus_address();
  return settings;
}

// KWin's ext-idle-notify as the source's one kind; `backend` is set to the backend opened.
IdleBackendKind kwin_idle_notifications(test::KwinSession& kwin, ExtIdleNotifyBackend*& backend) {
  return {"the compositor's idle notifications", [&kwin, &backend](IdlePatience) {
            auto opened = std::make_unique<ExtIdleNotifyBackend>(kwin.wayland_display());
            backend = opened.get();
            return opened;
          }};
}

TEST(HeadlessMutter, ATappedKeyMakesTheNextProbeTrueAndAQuietSecondFalse) {
  test::MutterSession mutter;
  std::ostringstream log;
  // mutter offers no ext-idle-notify-v1, so the choice falls to its idle monitor.
  KeySourceChoice choice = choose_key_source(wayland_session_without_devices(mutter), log);
  ASSERT_EQ(choice.name, "idle") << log.str();
  EXPECT_THAT(log.str(), HasSubstr("lumora: reading activity from GNOME's idle monitor "
                                   "(org.gnome.Mutter.IdleMonitor).\n"));
  EXPECT_EQ(choice.page_line(),
            "Activity is read from the desktop's idle time: any key or mouse "
            "movement counts.");
  KeyStateSource& keys = *choice.source;
  // Setting up the remote-desktop session's devices is activity too; then all is quiet.
  ASSERT_TRUE(input_settles(mutter, keys));
  std::this_thread::sleep_for(300ms);
  EXPECT_FALSE(probe(keys));

  mutter.tap_key();
  EXPECT_TRUE(a_probe_sees_it(keys));
  ASSERT_TRUE(input_settles(mutter, keys));
  std::this_thread::sleep_for(300ms);
  EXPECT_FALSE(probe(keys));  // the second after it, untouched

  mutter.move_pointer();  // all input counts, not only keys
  EXPECT_TRUE(a_probe_sees_it(keys));
  ASSERT_TRUE(input_settles(mutter, keys));
  std::this_thread::sleep_for(300ms);
  EXPECT_FALSE(probe(keys));
  EXPECT_EQ(keys.interruption(), "");
}

TEST(HeadlessMutter, MutterEndingMidRunIsReportedOnceAndAStartedAgainIsFound) {
  test::MutterSession mutter;
  std::ostringstream log;
  IdleKeyStateSource source({{"GNOME's idle monitor",
                              [bus = mutter.bus_address()](IdlePatience patience) {
                                return std::make_unique<MutterIdleBackend>(bus, patience);
                              }}},
                            log);
  EXPECT_FALSE(probe(source));
  mutter.kill();
  for (int i = 0; i < 3 * IdleKeyStateSource::kProbesBetweenReconnects; ++i)
    EXPECT_FALSE(probe(source));
  EXPECT_EQ(lines_of(log.str()), 1) << log.str();
  EXPECT_THAT(source.interruption(), HasSubstr("org.gnome.Mutter.IdleMonitor (GetIdletime) no "
                                               "longer answers on the session bus"));

  mutter.restart();
  EXPECT_TRUE(
      test::wait_until([&] { return (probe(source), source.interruption().empty()); }, 10s));
  EXPECT_THAT(log.str(), HasSubstr("can be read again, from GNOME's idle monitor.\n"));
  mutter.tap_key();
  EXPECT_TRUE(a_probe_sees_it(source));
}

TEST(KWin, OffersIdleNotificationsAndInputMakesTheNextProbeTrueAndItsEndIsReportedOnce) {
  test::KwinSession kwin;
  std::ostringstream log;
  ExtIdleNotifyBackend* backend = nullptr;
  IdleKeyStateSource source({kwin_idle_notifications(kwin, backend)}, log);
  std::this_thread::sleep_for(100ms);
  backend->round_trip();
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(probe(source));  // nobody at the virtual seat
  EXPECT_EQ(log.str(), "");

  // The shortest timeout KWin grants makes it idle again soon after each input.
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    kwin.move_pointer();
    EXPECT_TRUE(a_probe_sees_it(source));
    std::this_thread::sleep_for(300ms);
    backend->round_trip();
    EXPECT_FALSE(probe(source));
  }
  kwin.tap_key();
  EXPECT_TRUE(a_probe_sees_it(source));

  kwin.kill();
  for (int i = 0; i < 12; ++i) EXPECT_FALSE(probe(source));
  EXPECT_EQ(log.str(),
            "lumora: The connection to the Wayland compositor was lost. Lumora records "
            "every second as idle until the desktop's idle time can be read again.\n");
}

// Takes every wake until one says input came, as the program would; false when none came.
bool a_wake_says_input(IdleKeyStateSource& source, const std::vector<int>& descriptors) {
  while (readable(descriptors, kWakeMustCome)) {
    if (source.take_input_wake()) return true;
  }
  return false;
}

TEST(HeadlessMutter, AUserActiveWatchWakesTheProgramAtTheNextKeyOrMotion) {
  test::MutterSession mutter;
  std::ostringstream log;
  MutterIdleBackend* backend = nullptr;
  IdleKeyStateSource source({{"GNOME's idle monitor",
                              [&](IdlePatience patience) {
                                auto opened = std::make_unique<MutterIdleBackend>(
                                    mutter.bus_address(), patience);
                                backend = opened.get();
                                return opened;
                              }}},
                            log);
  const std::function<void()> inputs[] = {[&] { mutter.tap_key(); },
                                          [&] { mutter.move_pointer(); }};
  for (const auto& input : inputs) {
    ASSERT_TRUE(input_settles(mutter, source));
    const std::vector<int> descriptors = source.arm_input_wake();
    ASSERT_FALSE(descriptors.empty());
    backend->round_trip();
    EXPECT_FALSE(readable(descriptors)) << "armed, before any input";
    input();
    EXPECT_TRUE(a_wake_says_input(source, descriptors));
    source.disarm_input_wake();
    EXPECT_TRUE(a_probe_sees_it(source));
  }
  EXPECT_EQ(log.str(), "");
}

TEST(KWin, TheIdleNotificationsResumedWakesTheProgramAtTheNextKeyOrMotion) {
  test::KwinSession kwin;
  std::ostringstream log;
  ExtIdleNotifyBackend* backend = nullptr;
  IdleKeyStateSource source({kwin_idle_notifications(kwin, backend)}, log);
  const std::function<void()> inputs[] = {[&] { kwin.tap_key(); }, [&] { kwin.move_pointer(); }};
  for (const auto& input : inputs) {
    // The shortest timeout KWin grants makes it idle again soon after each input.
    std::this_thread::sleep_for(300ms);
    backend->round_trip();
    probe(source);
    const std::vector<int> descriptors = source.arm_input_wake();
    ASSERT_FALSE(descriptors.empty());
    backend->round_trip();
    EXPECT_FALSE(readable(descriptors)) << "armed, before any input";
    input();
    EXPECT_TRUE(a_wake_says_input(source, descriptors));
    source.disarm_input_wake();
    EXPECT_TRUE(a_probe_sees_it(source));
  }
  EXPECT_EQ(log.str(), "");
}

}  // namespace
}  // namespace lumora
