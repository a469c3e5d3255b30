// The evdev source on pipes that carry recorded input events, standing in for device nodes
// (these machines have no /dev/input).
#include "platform/key_state_evdev.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/input.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "util/clsFunctions.h"
#include "wake_descriptors.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;
using test::readable;

// Stands in for the real device check, which a pipe could not answer.
EvdevDeviceFacts every_pipe_is_a_keyboard(int) { return {.wanted = true, .numlock = false}; }

// A new clsFunctions is made for each probe, so whatever is remembered from one probe to the next
// must be held by the source.
bool probe(KeyStateSource& keys) {
  FunctionServices services;
  services.keys = &keys;
  return clsFunctions(services).f_inputcheck();
}

// Gives a test an empty folder in which named pipes act as device nodes. The test writes
// input_event records into a pipe and the source under test reads them from the other end.
class EvdevPipeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* root = std::getenv("LUMORA_TEST_ROOT");
    folder_ = fs::path(root != nullptr ? root : "/tmp") / "input";
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override {
    for (const int fd : writers_) ::close(fd);
  }
  int add_device(const std::string& name) {
    const fs::path node = folder_ / name;
    EXPECT_EQ(::mkfifo(node.c_str(), 0600), 0);
    // Opening for both reading and writing succeeds on Linux before the source has opened its end.
    // It also keeps a writer on the pipe, so the source sees the end of the device just when this
    // descriptor is closed.
    const int fd = ::open(node.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    // The fixture closes what is listed here. A test that closes a descriptor itself must also
    // take it off the list, or TearDown would close that number a second time.
    writers_.push_back(fd);
    return fd;
  }
  // Writes one record in the kernel's own layout. For a key, value 1 is a press and 0 a release.
  // The time stamp stays zero.
  static void send(int fd, unsigned short type, unsigned short code, int value) {
    input_event event{};
    event.type = type;
    event.code = code;
    event.value = value;
    ASSERT_EQ(::write(fd, &event, sizeof event), static_cast<ssize_t>(sizeof event));
  }
  // A press and its release, each followed by the report that ends a group of events, as a device
  // would send them.
  static void tap(int fd, unsigned short key) {
    send(fd, EV_KEY, key, 1);
    send(fd, EV_SYN, SYN_REPORT, 0);
    send(fd, EV_KEY, key, 0);
    send(fd, EV_SYN, SYN_REPORT, 0);
  }

  fs::path folder_;
  std::vector<int> writers_;
};

TEST_F(EvdevPipeTest, EachProbeReadsEveryDeviceOnceBeforeItsQueries) {
  const int keyboard = add_device("event0");
  const int mouse = add_device("event1");
  EvdevKeyStateSource source(folder_.string(), every_pipe_is_a_keyboard);
  EXPECT_EQ(source.device_count(), 2u);
  // A probe with nothing to read finds no input, which sets the baseline for the steps below.
  EXPECT_FALSE(probe(source));

  tap(keyboard, KEY_A);
  // Between probes nothing is read: the look belongs to the probe.
  EXPECT_EQ(source.key_state(0x41), 0);
  EXPECT_TRUE(probe(source));
  // The tap was used up by the probe before, so it is not counted a second time.
  EXPECT_FALSE(probe(source));

  // Input waits on both devices and a single probe takes it all: the click makes it true, and the
  // shift tap leaves nothing behind.
  tap(mouse, BTN_LEFT);
  tap(keyboard, KEY_LEFTSHIFT);  // not a key the probe asks about
  EXPECT_TRUE(probe(source));
  tap(keyboard, KEY_LEFTSHIFT);
  EXPECT_FALSE(probe(source));
}

TEST_F(EvdevPipeTest, ADeviceThatAppearsAfterStartIsReadAtTheNextProbe) {
  add_device("event0");
  EvdevKeyStateSource source(folder_.string(), every_pipe_is_a_keyboard);
  // Created after the source has listed the folder, so it can be found only by looking again.
  const int late = add_device("event7");
  EXPECT_FALSE(probe(source));  // this probe's look finds the folder changed
  EXPECT_EQ(source.device_count(), 2u);
  tap(late, KEY_SPACE);
  EXPECT_TRUE(probe(source));
}

TEST_F(EvdevPipeTest, ADeviceThatGoesAwayIsForgottenAndTheOthersStillCount) {
  const int first = add_device("event0");
  const int second = add_device("event1");
  EvdevKeyStateSource source(folder_.string(), every_pipe_is_a_keyboard);
  // A press without a release: the key counts when it is let go, so the next probe is still false.
  send(first, EV_KEY, KEY_B, 1);
  EXPECT_FALSE(probe(source));  // held down now
  ::close(first);               // the device goes away with the key still down
  // Drops the descriptor just closed, which is the first one added.
  writers_.erase(writers_.begin());
  fs::remove(folder_ / "event0");
  EXPECT_TRUE(probe(source));  // its press counts once, as a key let go
  EXPECT_EQ(source.device_count(), 1u);
  EXPECT_FALSE(probe(source));
  tap(second, KEY_B);  // not stuck down by the lost device
  EXPECT_TRUE(probe(source));
}

// --- waking a program that stopped probing (a write to a pipe is readable at once) ---

TEST_F(EvdevPipeTest, AProbedKeyOrClickWakesAndCountsOnceAndOtherInputWakesNothing) {
  const int keyboard = add_device("event0");
  const int mouse = add_device("event1");
  EvdevKeyStateSource source(folder_.string(), every_pipe_is_a_keyboard);
  // `counts` tells whether the probe asks about this key or button. The tap makes the descriptor
  // readable in either case.
  struct Case {
    int device;
    unsigned short code;
    bool counts;
  };
  const Case cases[] = {
      {keyboard, KEY_A, true},      {mouse, BTN_LEFT, true},    {mouse, BTN_RIGHT, true},
      {keyboard, KEY_KP1, true},    {mouse, BTN_MIDDLE, false}, {keyboard, KEY_LEFTSHIFT, false},
      {keyboard, KEY_ENTER, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    const std::vector<int> descriptors = source.arm_input_wake();
    // One descriptor stands for the whole source, although two devices are open.
    ASSERT_EQ(descriptors.size(), 1u);
    EXPECT_FALSE(readable(descriptors)) << "armed, before any input";
    tap(c.device, c.code);
    ASSERT_TRUE(readable(descriptors));
    // A readable descriptor means that something arrived; the take reads it and decides whether it
    // was input that counts. Shift, for example, is readable but gives false.
    EXPECT_EQ(source.take_input_wake(), c.counts);
    EXPECT_FALSE(readable(descriptors)) << "left readable after the take";
    source.disarm_input_wake();
    // The take does not use the input up: a probe after disarming still reports it, and does so
    // once.
    EXPECT_EQ(probe(source), c.counts);
    EXPECT_FALSE(probe(source));
  }
}

TEST_F(EvdevPipeTest, AKeyHeldWakesNothingUntilItsRelease) {
  const int keyboard = add_device("event0");
  EvdevKeyStateSource source(folder_.string(), every_pipe_is_a_keyboard);
  const std::vector<int> descriptors = source.arm_input_wake();
  send(keyboard, EV_KEY, KEY_Q, 1);
  send(keyboard, EV_SYN, SYN_REPORT, 0);
  ASSERT_TRUE(readable(descriptors));
  // The press has been read, so the descriptor falls quiet again, but a key still held is not yet
  // a reason to wake.
  EXPECT_FALSE(source.take_input_wake());
  EXPECT_FALSE(readable(descriptors));
  send(keyboard, EV_KEY, KEY_Q, 0);
  send(keyboard, EV_SYN, SYN_REPORT, 0);
  ASSERT_TRUE(readable(descriptors));
  // The press was read by the earlier take, so the source has to remember it for this release to
  // count.
  EXPECT_TRUE(source.take_input_wake());
  source.disarm_input_wake();
  EXPECT_TRUE(probe(source));
  EXPECT_FALSE(probe(source));
}

// Devices that come while the program sleeps are watched from then on; one that goes with
// a key down wakes the program, as its press then counts.
TEST_F(EvdevPipeTest, DevicesPluggedInOrUnpluggedWhileArmedAreWatchedAndNothingIsMissed) {
  const int first = add_device("event0");
  EvdevKeyStateSource source(folder_.string(), every_pipe_is_a_keyboard);
  send(first, EV_KEY, KEY_B, 1);  // held through the whole stretch
  EXPECT_FALSE(probe(source));
  const std::vector<int> descriptors = source.arm_input_wake();
  EXPECT_FALSE(readable(descriptors));

  const int late = add_device("event7");
  ASSERT_TRUE(readable(descriptors));  // the folder changed
  // The new node is taken in during this call, as the count below shows, but a change in the
  // folder is not activity and gives false.
  EXPECT_FALSE(source.take_input_wake());
  EXPECT_EQ(source.device_count(), 2u);
  EXPECT_FALSE(readable(descriptors));
  tap(late, KEY_SPACE);
  ASSERT_TRUE(readable(descriptors));
  EXPECT_TRUE(source.take_input_wake());
  source.disarm_input_wake();
  EXPECT_TRUE(probe(source));
  EXPECT_FALSE(probe(source));

  // Arming can be repeated after a disarm; the second stretch uses the descriptors returned here.
  const std::vector<int> again = source.arm_input_wake();
  EXPECT_FALSE(readable(again));
  ::close(first);  // the device goes away with B still down
  writers_.erase(writers_.begin());
  fs::remove(folder_ / "event0");
  ASSERT_TRUE(readable(again));
  // With the device gone no release can come, so the held B counts as let go and wakes the
  // program.
  EXPECT_TRUE(source.take_input_wake());
  EXPECT_EQ(source.device_count(), 1u);
  EXPECT_FALSE(readable(again));
  source.disarm_input_wake();
  EXPECT_TRUE(probe(source));
  EXPECT_FALSE(probe(source));
}

TEST_F(EvdevPipeTest, InputWaitingWhenArmingWakesAtOnce) {
  const int keyboard = add_device("event0");
  EvdevKeyStateSource source(folder_.string(), every_pipe_is_a_keyboard);
  // Input may be waiting in two places: still in the pipe, or already read by a probe that ended
  // before reaching it. Arming must notice both, or the program would sleep on input it already
  // has.
  for (const bool left_by_a_probe : {false, true}) {
    SCOPED_TRACE(left_by_a_probe ? "left by a probe" : "unread on the device");
    if (left_by_a_probe) {
      tap(keyboard, KEY_B);
      tap(keyboard, KEY_A);
      // B was tapped first, but the probe answers at A and keeps B for later, so the source holds
      // input while the pipe may be empty.
      ASSERT_TRUE(probe(source));  // stops at A, B still waits
    } else {
      tap(keyboard, KEY_A);
    }
    const std::vector<int> descriptors = source.arm_input_wake();
    EXPECT_TRUE(readable(descriptors));
    // Repeated for both states: the take confirms the waiting input, and the probe after it counts
    // that input exactly once.
    EXPECT_TRUE(source.take_input_wake());
    source.disarm_input_wake();
    EXPECT_TRUE(probe(source));
    EXPECT_FALSE(probe(source));
  }
}

TEST_F(EvdevPipeTest, AProbeWhileArmedOrADisarmWithoutTakingLosesNothingAndCountsNothingTwice) {
  const int keyboard = add_device("event0");
  EvdevKeyStateSource source(folder_.string(), every_pipe_is_a_keyboard);
  {
    SCOPED_TRACE("disarmed without taking");
    source.arm_input_wake();
    tap(keyboard, KEY_A);
    // No take came between the tap and the disarm, so the next probe has to find the tap by
    // itself.
    source.disarm_input_wake();
    EXPECT_TRUE(probe(source));
    EXPECT_FALSE(probe(source));
  }
  {
    SCOPED_TRACE("probed while armed");
    const std::vector<int> descriptors = source.arm_input_wake();
    tap(keyboard, KEY_B);
    tap(keyboard, KEY_A);
    EXPECT_TRUE(probe(source));  // stops at A
    EXPECT_TRUE(readable(descriptors)) << "B waits for the next probe";
    // One tap was counted by the probe and one is left, so the take still reports true and the
    // probe after disarming accounts for B.
    EXPECT_TRUE(source.take_input_wake());
    EXPECT_FALSE(readable(descriptors));
    source.disarm_input_wake();
    EXPECT_TRUE(probe(source));
    EXPECT_FALSE(probe(source));
  }
  {
    SCOPED_TRACE("probed while armed, nothing left");
    const std::vector<int> descriptors = source.arm_input_wake();
    tap(keyboard, KEY_A);
    EXPECT_TRUE(probe(source));
    // The probe used up the only tap, so the descriptor must be quiet too; left readable, it would
    // wake the program for input already counted.
    EXPECT_FALSE(readable(descriptors));
    source.disarm_input_wake();
    EXPECT_FALSE(probe(source));
  }
}

}  // namespace
}  // namespace lumora
