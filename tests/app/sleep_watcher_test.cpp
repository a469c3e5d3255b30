// The save before sleep against a stand-in logind (tests/support/login1_standin) on a
// private bus: the delay lock, the save, the lock's release, and a machine without logind.
#include "app/sleep_watcher.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <QDBusMessage>
#include <QProcess>
#include <QProcessEnvironment>
#include <algorithm>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>

#include "engine_folder.h"
#include "private_bus.h"

namespace lumora::test {
namespace {

const std::string kDelayLock = "sleep|Lumora|Saving the day's keyboard usage|delay";

int lines_in(const std::string& text) {
  return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

class SleepWatcherTest : public ::testing::Test {
 protected:
  // A fatal failure here makes gtest skip the test body. TearDown still runs and then finds no
  // child process to stop.
  void SetUp() override { ASSERT_FALSE(bus_.address.isEmpty()) << "dbus-daemon did not start"; }
  void TearDown() override {
    watcher_.reset();
    if (logind_.state() != QProcess::NotRunning) {
      logind_.terminate();
      logind_.waitForFinished();
    }
  }

  // logind's stand-in, owning org.freedesktop.login1 on the private bus.
  void start_logind() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), bus_.address);
    logind_.setProcessEnvironment(environment);
    logind_.setProcessChannelMode(QProcess::MergedChannels);
    logind_.start(QStringLiteral(LUMORA_LOGIN1_STANDIN), {});
    ASSERT_TRUE(logind_said("ready")) << logind_output_;
  }
  // Whether the stand-in has reported the line (events run meanwhile).
  bool logind_said(const std::string& line) {
    // The output is kept between calls, so a line printed before this call counts too. The
    // newlines on both sides demand a whole line: the one put in front lets the very first line
    // match, and a half-read "lock 1 rel" has to wait for its rest.
    return events_until([&] {
      logind_output_ += logind_.readAll().toStdString();
      return ("\n" + logind_output_).find("\n" + line + "\n") != std::string::npos;
    });
  }
  void announce(bool going_to_sleep) {
    kill(static_cast<pid_t>(logind_.processId()), going_to_sleep ? SIGUSR1 : SIGUSR2);
  }
  SleepWatcher& watch(QDBusConnection bus) {
    // save() reads watcher_, which is still null while the constructor runs, so the callback may
    // only be called once make_unique has returned.
    watcher_ = std::make_unique<SleepWatcher>(
        bus, [this] { save(); }, errors_);
    QObject::connect(watcher_.get(), &SleepWatcher::woke, [this] { ++wake_ups_; });
    return *watcher_;
  }
  void save() {
    ++saves_;
    // Noted before the throw below, so the lock's state is known for a failing save as well.
    lock_held_while_saving_ = watcher_->holds_lock();
    if (save_failure_) throw std::runtime_error(save_failure_);
  }

  // Members are built in this order and destroyed in reverse: the bus needs the folder's path, and
  // the watcher, which writes to errors_, must go before it.
  EngineFolder folder_{"sleep-watcher"};
  PrivateBus bus_{folder_.root()};
  QProcess logind_;
  std::string logind_output_;
  std::ostringstream errors_;
  std::unique_ptr<SleepWatcher> watcher_;
  int saves_ = 0;
  int wake_ups_ = 0;
  bool lock_held_while_saving_ = false;
  const char* save_failure_ = nullptr;
};

TEST_F(SleepWatcherTest, HoldsADelayLockSavesBeforeSleepReleasesItAtOnceAndTakesItAgainOnWaking) {
  start_logind();
  SleepWatcher& watcher = watch(bus_.connect(QStringLiteral("lumora")));
  EXPECT_TRUE(watcher.watching());
  ASSERT_TRUE(logind_said("lock 1 taken: " + kDelayLock)) << logind_output_;
  // The line comes from another process and can arrive before the watcher has the reply with its
  // lock, so holding it is waited for separately.
  ASSERT_TRUE(events_until([&] { return watcher.holds_lock(); }));
  EXPECT_EQ(saves_, 0);

  announce(true);
  ASSERT_TRUE(events_until([&] { return saves_ == 1; }));
  EXPECT_TRUE(lock_held_while_saving_) << "logind must wait for the save";
  ASSERT_TRUE(logind_said("lock 1 released")) << logind_output_;
  EXPECT_FALSE(watcher.holds_lock());

  announce(false);
  ASSERT_TRUE(events_until([&] { return wake_ups_ == 1; }));
  ASSERT_TRUE(logind_said("lock 2 taken: " + kDelayLock)) << logind_output_;
  EXPECT_EQ(saves_, 1) << "waking up saves nothing";
  EXPECT_EQ(errors_.str(), "");

  // Destroying the watcher gives up the second lock with no sleep announced.
  watcher_.reset();
  EXPECT_TRUE(logind_said("lock 2 released")) << logind_output_;
}

TEST_F(SleepWatcherTest, OnlyLogindsOwnAnnouncementCounts) {
  start_logind();
  watch(bus_.connect(QStringLiteral("lumora")));
  ASSERT_TRUE(events_until([&] { return watcher_->holds_lock(); }));
  // Any client of the bus can send a signal under logind's path and interface.
  QDBusConnection other = bus_.connect(QStringLiteral("another-client"));
  QDBusMessage forged = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/login1"),
                                                   QStringLiteral("org.freedesktop.login1.Manager"),
                                                   QStringLiteral("PrepareForSleep"));
  // True is the argument of a genuine announcement of sleep, so only the sender tells the two
  // apart.
  forged << true;
  ASSERT_TRUE(other.send(forged));
  // The bus handles one connection's messages in order, so once this blocking call has its reply
  // the forged signal has been routed.
  other.call(QDBusMessage::createMethodCall(
      QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
      QStringLiteral("org.freedesktop.DBus"),
      QStringLiteral("GetId")));  // the forged one is delivered
  announce(true);                 // then logind's own
  ASSERT_TRUE(logind_said("lock 1 released")) << logind_output_;
  // Signals reach the watcher in the order the bus routed them: once the wake-up is seen,
  // every announcement before it has been handled.
  announce(false);
  ASSERT_TRUE(events_until([&] { return wake_ups_ == 1; }));
  // Two announcements of sleep were sent and one counts; heeding the forged one would give 2.
  EXPECT_EQ(saves_, 1);
}

TEST_F(SleepWatcherTest, AFailedSaveIsReportedAndTheLockStillGoes) {
  start_logind();
  save_failure_ = "the disk is full";
  watch(bus_.connect(QStringLiteral("lumora")));
  ASSERT_TRUE(events_until([&] { return watcher_->holds_lock(); }));
  announce(true);
  // The exception thrown by save() has to end inside the watcher. This line shows that the
  // handling went on past it to the release.
  ASSERT_TRUE(logind_said("lock 1 released")) << logind_output_;
  EXPECT_EQ(errors_.str(),
            "lumora: the day could not be saved before the machine sleeps: the disk is full\n");
}

TEST_F(SleepWatcherTest, WithoutASystemBusOneLineSaysSoAndNothingIsWatched) {
  // No socket exists at this path in the test's own folder, so the connection fails whatever buses
  // the machine runs.
  const SleepWatcher& watcher = watch(QDBusConnection::connectToBus(
      QStringLiteral("unix:path=") + QString::fromStdString((folder_.root() / "no-bus").string()),
      QStringLiteral("no-system-bus")));
  EXPECT_FALSE(watcher.watching());
  EXPECT_FALSE(watcher.holds_lock());
  EXPECT_EQ(lines_in(errors_.str()), 1) << errors_.str();
  // Searching backwards from position 0 can only match at the start, so this checks a prefix and
  // leaves the reason in the brackets open.
  EXPECT_EQ(errors_.str().rfind("lumora: no system bus (", 0), 0u) << errors_.str();
  EXPECT_NE(errors_.str().find("the day is not saved before the machine sleeps"),
            std::string::npos);
  // Qt keeps connections by name for the whole process. The watcher is dropped before its
  // connection's name is given back.
  watcher_.reset();
  QDBusConnection::disconnectFromBus(QStringLiteral("no-system-bus"));
}

TEST_F(SleepWatcherTest, WithoutLogindOneLineSaysSoAndNothingIsWatched) {
  // The bus is up but start_logind() was not called, so the connection works and logind's name has
  // no owner.
  const SleepWatcher& watcher = watch(bus_.connect(QStringLiteral("lumora")));
  EXPECT_FALSE(watcher.watching());
  EXPECT_EQ(
      errors_.str(),
      "lumora: logind is not on the system bus; the day is not saved before the machine sleeps\n");
}

}  // namespace
}  // namespace lumora::test
