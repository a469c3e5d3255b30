// The idle-time source and its backends against stand-in desktop services that speak the
// real protocols: an idle-time service on a private session bus (the shape of GNOME's idle
// monitor and of the screen saver) and a small Wayland compositor offering
// ext-idle-notify-v1 on a private socket.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <thread>

#include "desktop_process.h"
#include "idle_desktop.h"
#include "platform/idle_ext_notify.h"
#include "platform/idle_mutter.h"
#include "platform/idle_screensaver.h"
#include "platform/input_notices.h"
#include "platform/input_source_error.h"
#include "platform/key_state_idle.h"
#include "util/clsFunctions.h"
#include "wake_descriptors.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using test::IdleNotifyStandIn;
using test::IdleServiceStandIn;
using test::kWakeMustCome;
using test::PrivateBus;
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

IdleBackendKind mutter_kind(const std::string& bus) {
  return {"GNOME's idle monitor", [bus](IdlePatience patience) {
            return std::make_unique<MutterIdleBackend>(bus, patience);
          }};
}
IdleBackendKind screensaver_kind(const std::string& bus) {
  return {"the screen saver", [bus](IdlePatience patience) {
            return std::make_unique<ScreenSaverIdleBackend>(bus, patience);
          }};
}

// Idle times as the desktop gives them: a long one while nobody touches it, nearly none
// just after input.
constexpr std::uint64_t kLongIdleMs = 600'000;

TEST(IdleSource, GnomeIdleMonitorInputSinceThePreviousProbeMakesThatProbeTrue) {
  PrivateBus bus;
  IdleServiceStandIn monitor(bus.address(), IdleServiceStandIn::kMutter);
  std::ostringstream log;
  IdleKeyStateSource source({mutter_kind(bus.address())}, log);
  EXPECT_EQ(source.backend_name(), "GNOME's idle monitor");
  // A reading that does not grow would put the last input later at every probe.
  monitor.last_input_ago(std::chrono::milliseconds(kLongIdleMs));
  EXPECT_FALSE(probe(source));
  std::this_thread::sleep_for(20ms);
  monitor.last_input_ago(0ms);  // a key, just now
  EXPECT_TRUE(probe(source));
  EXPECT_FALSE(probe(source));
  // One question per probe, not one per key.
  const int before = monitor.questions;
  EXPECT_FALSE(probe(source));
  EXPECT_EQ(monitor.questions - before, 1);
  EXPECT_EQ(source.interruption(), "");
  EXPECT_EQ(log.str(), "");
}

TEST(IdleSource, ScreenSaverInSecondsCountsTheSecondAfterInputOnly) {
  PrivateBus bus;
  IdleServiceStandIn saver(bus.address(), IdleServiceStandIn::kScreenSaver);
  saver.idle = 30;
  std::ostringstream log;
  IdleKeyStateSource source({mutter_kind(bus.address()), screensaver_kind(bus.address())}, log);
  EXPECT_EQ(source.backend_name(), "the screen saver");  // GNOME's monitor is not on this bus
  for (int second = 0; second < 3; ++second) {
    std::this_thread::sleep_for(600ms);  // whole seconds are learnt from their growth
    saver.idle = saver.idle + 1;
    EXPECT_FALSE(probe(source)) << second;
  }
  std::this_thread::sleep_for(600ms);
  saver.idle = 0;
  EXPECT_TRUE(probe(source));
  std::this_thread::sleep_for(600ms);
  saver.idle = 1;
  EXPECT_FALSE(probe(source));
}

TEST(IdleSource, NoBackendAnsweringGivesEveryReason) {
  PrivateBus bus;
  std::ostringstream log;
  try {
    IdleKeyStateSource source(
        {{"notifications",
          [](IdlePatience) {
            return std::make_unique<ExtIdleNotifyBackend>("/nonexistent/wayland-9");
          }},
         mutter_kind(bus.address()),
         screensaver_kind(bus.address())},
        log);
    FAIL() << "opened " << source.backend_name();
  } catch (const InputSourceError& error) {
    EXPECT_EQ(std::string(error.what()),
              "The Wayland compositor at WAYLAND_DISPLAY \"/nonexistent/wayland-9\" could not be "
              "reached. org.gnome.Mutter.IdleMonitor (GetIdletime) is not on the session bus. "
              "org.freedesktop.ScreenSaver (GetSessionIdleTime) is not on the session bus.");
  }
}

// The service quits mid-run, then comes back: one report each way, "no activity" meanwhile.
TEST(IdleSource, AServiceThatLeavesIsReportedOnceAndAProbeLaterReconnects) {
  PrivateBus bus;
  auto monitor = std::make_unique<IdleServiceStandIn>(bus.address(), IdleServiceStandIn::kMutter);
  std::ostringstream log;
  IdleKeyStateSource source({mutter_kind(bus.address())}, log);
  monitor->leave();
  monitor.reset();
  EXPECT_FALSE(probe(source));
  // Every retry opens a connection to the bus; none may stay open.
  const auto open_files = [] {
    return std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator());
  };
  const auto files_before = open_files();
  for (int i = 0; i < 10 * IdleKeyStateSource::kProbesBetweenReconnects; ++i)
    EXPECT_FALSE(probe(source));
  EXPECT_EQ(open_files(), files_before);
  EXPECT_EQ(lines_of(log.str()), 1) << log.str();
  EXPECT_THAT(log.str(), HasSubstr("lumora: org.gnome.Mutter.IdleMonitor (GetIdletime) no longer "
                                   "answers on the session bus"));
  EXPECT_THAT(source.interruption(),
              HasSubstr("Lumora records every second as idle until the desktop's idle time can "
                        "be read again."));
  EXPECT_EQ(source.backend_name(), "");

  IdleServiceStandIn back(bus.address(), IdleServiceStandIn::kMutter);
  back.idle = 0;  // typing
  bool seen = false;
  for (int i = 0; i <= IdleKeyStateSource::kProbesBetweenReconnects && !seen; ++i) {
    std::this_thread::sleep_for(5ms);
    seen = probe(source);
  }
  EXPECT_EQ(source.interruption(), "");
  EXPECT_EQ(source.backend_name(), "GNOME's idle monitor");
  EXPECT_THAT(log.str(),
              HasSubstr("lumora: The desktop's idle time can be read again, from GNOME's "
                        "idle monitor.\n"));
  std::this_thread::sleep_for(5ms);
  EXPECT_TRUE(probe(source));
}

TEST(IdleSource, ABusThatClosesIsReportedOnce) {
  PrivateBus bus;
  IdleServiceStandIn monitor(bus.address(), IdleServiceStandIn::kMutter);
  std::ostringstream log;
  IdleKeyStateSource source({mutter_kind(bus.address())}, log);
  bus.kill();
  for (int i = 0; i < 12; ++i) EXPECT_FALSE(probe(source));
  EXPECT_EQ(lines_of(log.str()), 1) << log.str();
  EXPECT_THAT(source.interruption(), HasSubstr("The session bus closed"));
}

// A service that stops answering must not hold the heartbeat: the probe waits only briefly
// and asks no second question while the first is open.
TEST(IdleSource, AHungServiceLeavesTheProbeQuickAndUnanswered) {
  PrivateBus bus;
  IdleServiceStandIn monitor(bus.address(), IdleServiceStandIn::kMutter);
  std::ostringstream log;
  IdleKeyStateSource source({mutter_kind(bus.address())}, log);
  monitor.answering = false;
  const int before = monitor.questions;
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(probe(source));
  EXPECT_EQ(monitor.questions - before, 1);
  EXPECT_EQ(source.interruption(), "");
  // It answers again: the open question's late answer is taken, then probes go on asking.
  monitor.answering = true;
  monitor.idle = 0;
  EXPECT_FALSE(probe(source));  // the question it never answered is still open
}

TEST(IdleSource, ExtIdleNotifyResumedSinceThePreviousProbeIsInput) {
  IdleNotifyStandIn compositor;
  std::ostringstream log;
  ExtIdleNotifyBackend* backend = nullptr;
  IdleKeyStateSource source(
      {{"notifications",
        [&](IdlePatience) {
          auto opened = std::make_unique<ExtIdleNotifyBackend>(compositor.wayland_display());
          backend = opened.get();
          return opened;
        }}},
      log);
  EXPECT_EQ(compositor.notifications(), 1);
  EXPECT_EQ(compositor.last_timeout(), 0u);  // the shortest the compositor grants
  EXPECT_FALSE(probe(source));

  compositor.input();
  backend->round_trip();
  EXPECT_TRUE(probe(source));
  EXPECT_FALSE(probe(source));

  compositor.input();
  compositor.input();
  backend->round_trip();
  EXPECT_TRUE(probe(source));
  EXPECT_FALSE(probe(source));
  EXPECT_EQ(log.str(), "");
}

// A compositor that is there but answers nothing (stopped) cannot hold a retry while running.
TEST(IdleSource, AFrozenCompositorIsGivenUpOnQuicklyWhileRunning) {
  IdleNotifyStandIn compositor;
  compositor.freeze();
  try {
    ExtIdleNotifyBackend backend(compositor.wayland_display(), IdlePatience::kWhileRunning);
    FAIL() << "a frozen compositor was taken";
  } catch (const InputSourceError& error) {
    EXPECT_THAT(error.what(), HasSubstr("did not answer within 20 ms"));
  }
  compositor.thaw();
  ExtIdleNotifyBackend backend(compositor.wayland_display(), IdlePatience::kWhileRunning);
  compositor.input();
  backend.round_trip();
  EXPECT_TRUE(backend.input_since_last_look());
}

TEST(IdleSource, ACompositorThatQuitsIsReportedOnce) {
  auto compositor = std::make_unique<IdleNotifyStandIn>();
  std::ostringstream log;
  const std::string display = compositor->wayland_display();
  IdleKeyStateSource source(
      {{"notifications",
        [display](IdlePatience) { return std::make_unique<ExtIdleNotifyBackend>(display); }}},
      log);
  compositor->quit();
  for (int i = 0; i < 12; ++i) EXPECT_FALSE(probe(source));
  EXPECT_EQ(
      log.str(),
      "lumora: " + idle_source_lost_notice("The connection to the Wayland compositor was lost.") +
          "\n");
  EXPECT_EQ(
      source.interruption(),
      "The connection to the Wayland compositor was lost. Lumora records every second as idle "
      "until the desktop's idle time can be read again.");
}

// --- waking a program that stopped probing ---

// The source over the stand-in compositor, with its backend at hand for round trips.
struct NotifyWorld {
  NotifyWorld()
      : source({{"notifications",
                 [this](IdlePatience) {
                   auto opened =
                       std::make_unique<ExtIdleNotifyBackend>(compositor->wayland_display());
                   backend = opened.get();
                   return opened;
                 }}},
               log) {}
  std::unique_ptr<IdleNotifyStandIn> compositor = std::make_unique<IdleNotifyStandIn>();
  std::ostringstream log;
  ExtIdleNotifyBackend* backend = nullptr;
  IdleKeyStateSource source;
};

TEST(IdleWake, ExtIdleNotifyResumedWakesAndCountsOnceAndOtherEventsWakeNothing) {
  NotifyWorld world;
  IdleKeyStateSource& source = world.source;
  EXPECT_FALSE(probe(source));
  const std::vector<int> descriptors = source.arm_input_wake();
  ASSERT_FALSE(descriptors.empty());
  world.backend->round_trip();
  EXPECT_FALSE(readable(descriptors)) << "armed, before any input";

  world.compositor->add_seat();
  ASSERT_TRUE(readable(descriptors));
  EXPECT_FALSE(source.take_input_wake());
  EXPECT_FALSE(readable(descriptors)) << "left readable after the take";

  world.compositor->input();
  ASSERT_TRUE(readable(descriptors));
  EXPECT_TRUE(source.take_input_wake());
  EXPECT_FALSE(readable(descriptors));
  source.disarm_input_wake();
  EXPECT_TRUE(probe(source));
  EXPECT_FALSE(probe(source));
  EXPECT_EQ(world.compositor->notifications(), 1);  // the one notification serves every wake
  EXPECT_EQ(world.log.str(), "");
}

TEST(IdleWake, ExtIdleNotifyInputBeforeArmingWakesAtOnce) {
  for (const bool already_read : {false, true}) {
    SCOPED_TRACE(already_read ? "read by a round trip" : "unread on the socket");
    NotifyWorld world;
    world.compositor->input();
    if (already_read) world.backend->round_trip();
    const std::vector<int> descriptors = world.source.arm_input_wake();
    EXPECT_TRUE(readable(descriptors));
    EXPECT_TRUE(world.source.take_input_wake());
    world.source.disarm_input_wake();
    EXPECT_TRUE(probe(world.source));
    EXPECT_FALSE(probe(world.source));
  }
}

TEST(IdleWake, ExtIdleNotifyProbeWhileArmedOrDisarmWithoutTakingCountsOnce) {
  NotifyWorld world;
  IdleKeyStateSource& source = world.source;
  source.arm_input_wake();
  world.compositor->input();
  source.disarm_input_wake();
  EXPECT_TRUE(probe(source));
  EXPECT_FALSE(probe(source));

  const std::vector<int> descriptors = source.arm_input_wake();
  world.compositor->input();
  EXPECT_TRUE(probe(source));
  EXPECT_FALSE(readable(descriptors)) << "the probe counted it already";
  source.disarm_input_wake();
  EXPECT_FALSE(probe(source));
}

TEST(IdleWake, ACompositorThatQuitsWhileArmedWakesTheProgramWhichReportsItOnce) {
  NotifyWorld world;
  const std::vector<int> descriptors = world.source.arm_input_wake();
  world.compositor->quit();
  ASSERT_TRUE(readable(descriptors, kWakeMustCome));
  EXPECT_TRUE(world.source.take_input_wake());
  EXPECT_EQ(world.source.interruption(),
            idle_source_lost_notice("The connection to the Wayland compositor was lost."));
  world.source.disarm_input_wake();
  EXPECT_FALSE(probe(world.source));
  EXPECT_TRUE(world.source.arm_input_wake().empty());  // lost: probing looks for it again
  EXPECT_EQ(lines_of(world.log.str()), 1) << world.log.str();
}

// The source over the GNOME idle monitor's stand-in, which has seen no input for long, with
// its backend at hand for round trips.
struct MonitorWorld {
  explicit MonitorWorld(IdleServiceStandIn::Shape shape = IdleServiceStandIn::kMutter)
      : monitor(std::make_unique<IdleServiceStandIn>(bus.address(), shape)),
        source({{"GNOME's idle monitor",
                 [this](IdlePatience patience) {
                   auto opened = std::make_unique<MutterIdleBackend>(bus.address(), patience);
                   backend = opened.get();
                   return opened;
                 }},
                screensaver_kind(bus.address())},
               log) {
    monitor->last_input_ago(std::chrono::milliseconds(kLongIdleMs));
  }
  PrivateBus bus;
  std::unique_ptr<IdleServiceStandIn> monitor;
  std::ostringstream log;
  MutterIdleBackend* backend = nullptr;
  IdleKeyStateSource source;
};

// The monitor's answer is awaited only briefly, and one that comes late is taken at the
// next probe, as the heartbeat's next second would: probes until one counts the input.
bool a_probe_counts_it(KeyStateSource& keys) {
  for (int i = 0; i < 100; ++i) {
    if (probe(keys)) return true;
  }
  return false;
}

TEST(IdleWake, GnomeUserActiveWatchWakesAndCountsOnceAndOtherSignalsWakeNothing) {
  MonitorWorld world;
  IdleServiceStandIn& monitor = *world.monitor;
  IdleKeyStateSource& source = world.source;
  EXPECT_FALSE(probe(source));
  const std::vector<int> descriptors = source.arm_input_wake();
  ASSERT_FALSE(descriptors.empty());
  EXPECT_EQ(monitor.watches(), 1);
  world.backend->round_trip();
  EXPECT_FALSE(readable(descriptors)) << "armed, before any input";

  monitor.fire(monitor.watches_added() + 7);  // another client's watch
  ASSERT_TRUE(readable(descriptors, kWakeMustCome));
  EXPECT_FALSE(source.take_input_wake());
  EXPECT_FALSE(readable(descriptors)) << "left readable after the take";

  monitor.input();
  ASSERT_TRUE(readable(descriptors, kWakeMustCome));
  EXPECT_TRUE(source.take_input_wake());
  EXPECT_FALSE(readable(descriptors));
  source.disarm_input_wake();
  EXPECT_TRUE(a_probe_counts_it(source));
  EXPECT_FALSE(probe(source));

  // A watch left unfired is removed at the disarm.
  source.arm_input_wake();
  EXPECT_EQ(monitor.watches_added(), 2);
  source.disarm_input_wake();
  EXPECT_TRUE(test::wait_until([&] { return monitor.watches() == 0; }, 10s));
  EXPECT_EQ(world.log.str(), "");
}

TEST(IdleWake, GnomeInputSinceThePreviousProbeWakesAtOnceWhenArming) {
  MonitorWorld world;
  EXPECT_FALSE(probe(world.source));
  world.monitor->last_input_ago(0ms);  // typed after that probe, before any watch
  // Readable at once, or when the answer to the look made when arming comes.
  const std::vector<int> descriptors = world.source.arm_input_wake();
  ASSERT_TRUE(readable(descriptors, kWakeMustCome));
  EXPECT_TRUE(world.source.take_input_wake());
  world.source.disarm_input_wake();
  EXPECT_TRUE(a_probe_counts_it(world.source));
  EXPECT_FALSE(probe(world.source));
}

TEST(IdleWake, GnomeProbeWhileArmedCountsOnceAndDisarmWithoutTakingLosesNothing) {
  MonitorWorld world;
  IdleServiceStandIn& monitor = *world.monitor;
  IdleKeyStateSource& source = world.source;
  EXPECT_FALSE(probe(source));
  std::vector<int> descriptors = source.arm_input_wake();
  monitor.input();
  ASSERT_TRUE(readable(descriptors, kWakeMustCome));
  source.disarm_input_wake();
  EXPECT_TRUE(a_probe_counts_it(source));
  EXPECT_FALSE(probe(source));

  // A probe while armed either counts the input, and the program need not wake for it, or
  // misses the late answer, and the program must still wake: never both, never neither.
  descriptors = source.arm_input_wake();
  monitor.input();
  ASSERT_TRUE(readable(descriptors, kWakeMustCome));
  const bool counted = probe(source);
  world.backend->round_trip();
  EXPECT_NE(readable(descriptors), counted);
  if (!counted) {
    EXPECT_TRUE(source.take_input_wake());
    EXPECT_TRUE(a_probe_counts_it(source));
  }
  source.disarm_input_wake();
  EXPECT_FALSE(probe(source));
}

TEST(IdleWake, AMonitorOrBusLostWhileArmedWakesTheProgramWhichReportsItOnce) {
  enum class Loss { kMonitorLeaves, kBusCloses };
  for (const Loss loss : {Loss::kMonitorLeaves, Loss::kBusCloses}) {
    SCOPED_TRACE(loss == Loss::kMonitorLeaves ? "monitor leaves" : "bus closes");
    MonitorWorld world;
    EXPECT_FALSE(probe(world.source));
    const std::vector<int> descriptors = world.source.arm_input_wake();
    ASSERT_FALSE(descriptors.empty());
    if (loss == Loss::kMonitorLeaves) {
      world.monitor->leave();
    } else {
      world.bus.kill();
    }
    ASSERT_TRUE(readable(descriptors, kWakeMustCome));
    EXPECT_TRUE(world.source.take_input_wake());
    world.source.disarm_input_wake();
    EXPECT_FALSE(probe(world.source));
    EXPECT_NE(world.source.interruption(), "");
    EXPECT_EQ(lines_of(world.log.str()), 1) << world.log.str();
    EXPECT_TRUE(world.source.arm_input_wake().empty());
  }
}

// The program then goes on probing every second, as before.
TEST(IdleWake, IdleClocksWithoutAnInputSignalCannotWatch) {
  for (const IdleServiceStandIn::Shape& shape :
       {IdleServiceStandIn::kMutterWithoutWatches, IdleServiceStandIn::kScreenSaver}) {
    SCOPED_TRACE(shape.service);
    MonitorWorld world(shape);
    EXPECT_FALSE(probe(world.source));
    EXPECT_TRUE(world.source.arm_input_wake().empty());
    EXPECT_TRUE(world.source.arm_input_wake().empty());
    world.source.disarm_input_wake();
    EXPECT_EQ(world.source.interruption(), "");
  }
}

}  // namespace
}  // namespace lumora
