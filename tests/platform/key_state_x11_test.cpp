#include "platform/key_state_x11.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <memory>
#include <sstream>

#include "key_source_settings_of.h"
#include "platform/key_source_choice.h"
#include "util/clsFunctions.h"
#include "wake_descriptors.h"
#include "xvfb_server.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace lumora {
namespace {

using test::kWakeMustCome;
using test::readable;
using test::settings_of;
using test::xdotool;

// The real keyboard probe over the given source.
bool probe(KeyStateSource& keys) {
  FunctionServices services;
  services.keys = &keys;
  return clsFunctions(services).f_inputcheck();
}

class X11KeyStateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    server_ = std::make_unique<test::XvfbServer>();
    ::setenv("DISPLAY", server_->display().c_str(), 1);
    source_ = std::make_unique<X11KeyStateSource>(server_->display());
  }

  // Types with xdotool and waits until its `events` key and button events have reached the
  // source (xdotool's requests may still be in the server when it exits).
  void type(std::initializer_list<std::string> arguments, std::size_t events) {
    const std::size_t target = source_->events_seen() + events;
    ASSERT_TRUE(xdotool(server_->display(), arguments));
    for (int i = 0; i < 5000 && source_->events_seen() < target; ++i) {
      source_->round_trip();
      ::usleep(1000);
    }
    ASSERT_GE(source_->events_seen(), target);
  }

  std::unique_ptr<test::XvfbServer> server_;
  std::unique_ptr<X11KeyStateSource> source_;
};

TEST_F(X11KeyStateTest, TappedLetterMakesTheNextProbeTrueAndOnlyThatOne) {
  EXPECT_FALSE(probe(*source_));
  type({"key", "a"}, 2);
  EXPECT_TRUE(probe(*source_));
  EXPECT_FALSE(probe(*source_));
}

TEST_F(X11KeyStateTest, EveryKindOfProbeKeyCounts) {
  for (const char* key : {"space", "Prior", "Next", "End", "Home", "Left", "Up", "Right", "Down",
                          "0", "5", "9", "b", "m", "z"}) {
    SCOPED_TRACE(key);
    type({"key", key}, 2);
    EXPECT_TRUE(probe(*source_));
    EXPECT_FALSE(probe(*source_));
  }
}

TEST_F(X11KeyStateTest, KeyHeldThroughAProbeCountsOnlyOnceReleased) {
  type({"keydown", "q"}, 1);
  EXPECT_EQ(source_->key_state(kVkA + 16), kKeyDown | kKeyPressedSince);
  EXPECT_FALSE(probe(*source_));
  EXPECT_FALSE(probe(*source_));
  type({"keyup", "q"}, 1);
  EXPECT_TRUE(probe(*source_));
  EXPECT_FALSE(probe(*source_));
}

TEST_F(X11KeyStateTest, ModifiersEnterFunctionKeysAndPunctuationAloneAreNotActivity) {
  type({"key", "Shift_L", "Return", "F1", "Control_L", "Alt_L", "Tab", "BackSpace", "comma"}, 16);
  EXPECT_FALSE(probe(*source_));
}

TEST_F(X11KeyStateTest, LeftAndRightClicksCountButTheMiddleButtonDoesNot) {
  type({"click", "2"}, 2);
  EXPECT_FALSE(probe(*source_));
  type({"click", "1"}, 2);
  EXPECT_EQ(source_->key_state(kVkLeftButton), kKeyPressedSince);
  type({"click", "3"}, 2);
  EXPECT_TRUE(probe(*source_));
  EXPECT_FALSE(probe(*source_));
}

TEST_F(X11KeyStateTest, SecondOfTwoTappedKeysStaysPendingForTheNextProbe) {
  type({"key", "b", "a"}, 4);
  EXPECT_TRUE(probe(*source_));  // stops at A
  EXPECT_TRUE(probe(*source_));  // B was still waiting
  EXPECT_FALSE(probe(*source_));
}

TEST_F(X11KeyStateTest, KeypadAnswersByTheNumLockState) {
  type({"key", "KP_End"}, 2);
  EXPECT_EQ(source_->key_state(0x23), kKeyPressedSince);  // End with NumLock off
  EXPECT_EQ(source_->key_state(kVkNumpad0 + 1), 0);
  type({"key", "Num_Lock"}, 2);
  type({"key", "KP_End"}, 2);  // the same physical key
  EXPECT_EQ(source_->key_state(kVkNumpad0 + 1), kKeyPressedSince);
  EXPECT_EQ(source_->key_state(0x23), 0);
}

TEST_F(X11KeyStateTest, DyingServerLeavesTheProcessRunningWithNoActivity) {
  type({"key", "a"}, 2);
  server_->kill();
  EXPECT_EQ(source_->key_state(kVkA), 0);
  EXPECT_FALSE(source_->connected());
  EXPECT_FALSE(probe(*source_));
}

TEST_F(X11KeyStateTest, AutomaticChoiceTakesAWorkingDisplay) {
  std::ostringstream log;
  KeySourceChoice choice =
      choose_key_source(settings_of("", server_->display(), "/nonexistent"), log);
  EXPECT_EQ(choice.name, "x11");
  EXPECT_EQ(choice.problem, "");
  EXPECT_EQ(log.str(), "");
  ASSERT_TRUE(xdotool(server_->display(), {"key", "space"}));
  bool seen = false;
  for (int i = 0; i < 5000 && !seen; ++i) {
    seen = choice.source->key_state(kVkSpace) == kKeyPressedSince;
    if (!seen) ::usleep(1000);
  }
  EXPECT_TRUE(seen);
}

TEST_F(X11KeyStateTest, X11InAWaylandSessionWorksButSaysWhatItMisses) {
  for (const char* requested : {"", "x11"}) {
    SCOPED_TRACE(requested);
    std::ostringstream log;
    KeySourceChoice choice = choose_key_source(
        settings_of(requested, server_->display(), "/nonexistent", "wayland-0"), log);
    EXPECT_EQ(choice.name, "x11");
    EXPECT_EQ(choice.problem, "");
    EXPECT_THAT(choice.notice,
                ::testing::StartsWith("This is a Wayland session, where the X11 source sees only "
                                      "the keys and clicks that go to X11 programs, so activity "
                                      "in other programs is missed."));
    EXPECT_THAT(log.str(), ::testing::HasSubstr("lumora: " + choice.notice + "\n"));
  }
}

// --- waking a program that stopped probing ---

// Input through XTEST from a connection of the test's own. Once sync() returns the server
// has handled it, so its events reach the source's socket before the answer to any later
// request of the source.
class FakeInput {
 public:
  explicit FakeInput(const std::string& display) : display_(XOpenDisplay(display.c_str())) {}
  ~FakeInput() {
    if (display_ != nullptr) XCloseDisplay(display_);
  }
  FakeInput(const FakeInput&) = delete;
  FakeInput& operator=(const FakeInput&) = delete;

  void key(const char* name, bool down) {
    XTestFakeKeyEvent(display_, XKeysymToKeycode(display_, XStringToKeysym(name)), down, 0);
  }
  void tap(const char* name) {
    key(name, true);
    key(name, false);
  }
  void click(unsigned button) {
    XTestFakeButtonEvent(display_, button, True, 0);
    XTestFakeButtonEvent(display_, button, False, 0);
  }
  // A keyboard mapping change: Xkb tells every client, though nobody typed.
  void remap_a() {
    KeySym letters[] = {XK_a, XK_A};
    XChangeKeyboardMapping(display_, XKeysymToKeycode(display_, XK_a), 2, letters, 1);
  }
  void sync() { XSync(display_, False); }

 private:
  Display* display_;
};

class X11WakeTest : public X11KeyStateTest {
 protected:
  void SetUp() override {
    X11KeyStateTest::SetUp();
    input_ = std::make_unique<FakeInput>(server_->display());
  }
  // Arms, and checks that nothing wakes the program before anything happens.
  std::vector<int> arm_quiet() {
    std::vector<int> descriptors = source_->arm_input_wake();
    EXPECT_EQ(descriptors.size(), 2u);
    source_->round_trip();
    EXPECT_FALSE(readable(descriptors)) << "armed, before any input";
    return descriptors;
  }
  // Takes every wake until the source has handled `events` more key and button events, as
  // the program would (each take reads what came); whether a take said input came.
  bool takes_until_handled(const std::vector<int>& descriptors, std::size_t events) {
    bool input = false;
    while (source_->events_handled() < events) {
      if (!readable(descriptors, kWakeMustCome)) {
        ADD_FAILURE() << "no wake after " << source_->events_handled() << " events";
        break;
      }
      input = source_->take_input_wake() || input;
    }
    return input;
  }

  std::unique_ptr<FakeInput> input_;
};

TEST_F(X11WakeTest, AProbedKeyOrClickWakesAndCountsOnceAndOtherInputWakesNothing) {
  struct Case {
    const char* key;  // or a button
    unsigned button;
    bool counts;
  };
  const Case cases[] = {
      {"a", 0, true},        {nullptr, 1, true},     {nullptr, 3, true},
      {"Shift_L", 0, false}, {nullptr, 2, false},    {"Return", 0, false},
      {"KP_End", 0, true},   {"Num_Lock", 0, false},  // Num_Lock also changes the Xkb state
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key != nullptr ? c.key : "button " + std::to_string(c.button));
    const std::vector<int> descriptors = arm_quiet();
    const std::size_t before = source_->events_handled();
    c.key != nullptr ? input_->tap(c.key) : input_->click(c.button);
    input_->sync();
    EXPECT_EQ(takes_until_handled(descriptors, before + 2), c.counts);
    EXPECT_FALSE(readable(descriptors)) << "left readable after the take";
    source_->disarm_input_wake();
    EXPECT_EQ(probe(*source_), c.counts);
    EXPECT_FALSE(probe(*source_));
  }
}

TEST_F(X11WakeTest, AKeyboardMapChangeWakesNothingAndLeavesNothingReadable) {
  const std::vector<int> descriptors = arm_quiet();
  input_->remap_a();
  input_->sync();
  ASSERT_TRUE(readable(descriptors, kWakeMustCome));
  source_->round_trip();  // every notice the change sent has come
  EXPECT_FALSE(source_->take_input_wake());
  EXPECT_FALSE(readable(descriptors));
  source_->disarm_input_wake();
  EXPECT_FALSE(probe(*source_));
}

TEST_F(X11WakeTest, AKeyHeldWhenArmingWakesAtItsRelease) {
  type({"keydown", "q"}, 1);
  const std::vector<int> descriptors = arm_quiet();
  const std::size_t before = source_->events_handled();
  input_->key("q", false);
  input_->sync();
  EXPECT_TRUE(takes_until_handled(descriptors, before + 1));
  source_->disarm_input_wake();
  EXPECT_TRUE(probe(*source_));
  EXPECT_FALSE(probe(*source_));
}

// Input the source read before the program armed never shows on the socket again.
TEST_F(X11WakeTest, InputAlreadyReadWhenArmingWakesAtOnce) {
  enum class Where { kInTheTable, kInXlibsQueue, kLeftByAProbe };
  for (const Where where : {Where::kInTheTable, Where::kInXlibsQueue, Where::kLeftByAProbe}) {
    SCOPED_TRACE(static_cast<int>(where));
    const std::size_t before = source_->events_handled();
    if (where == Where::kLeftByAProbe) {
      type({"key", "b", "a"}, 4);
      ASSERT_TRUE(probe(*source_));  // stops at A, B still waits
    } else if (where == Where::kInTheTable) {
      type({"key", "a"}, 2);
    } else {
      input_->tap("a");
      input_->sync();
      source_->round_trip();  // reads the events into Xlib's queue, not into the table
      ASSERT_EQ(source_->events_handled(), before);
    }
    const std::vector<int> descriptors = source_->arm_input_wake();
    EXPECT_TRUE(readable(descriptors));
    EXPECT_TRUE(source_->take_input_wake());
    source_->disarm_input_wake();
    EXPECT_TRUE(probe(*source_));
    EXPECT_FALSE(probe(*source_));
  }
}

// The program may probe while armed, or disarm without taking (its deadline came first).
TEST_F(X11WakeTest, AProbeWhileArmedOrADisarmWithoutTakingLosesNothingAndCountsNothingTwice) {
  {
    SCOPED_TRACE("disarmed without taking");
    const std::vector<int> descriptors = arm_quiet();
    input_->tap("a");
    input_->sync();
    ASSERT_TRUE(readable(descriptors, kWakeMustCome));
    source_->disarm_input_wake();
    EXPECT_TRUE(probe(*source_));
    EXPECT_FALSE(probe(*source_));
  }
  {
    SCOPED_TRACE("probed while armed");
    const std::vector<int> descriptors = arm_quiet();
    const std::size_t before = source_->events_handled();
    input_->tap("b");
    input_->tap("a");
    input_->sync();
    ASSERT_TRUE(readable(descriptors, kWakeMustCome));
    EXPECT_TRUE(probe(*source_));  // stops at A
    ASSERT_EQ(source_->events_handled(), before + 4);
    // B waits for the next probe, so the program must still wake for it.
    EXPECT_TRUE(readable(descriptors));
    EXPECT_TRUE(source_->take_input_wake());
    EXPECT_FALSE(readable(descriptors));
    source_->disarm_input_wake();
    EXPECT_TRUE(probe(*source_));
    EXPECT_FALSE(probe(*source_));
  }
}

TEST_F(X11WakeTest, AServerThatDiesWhileArmedWakesTheProgramAndIsNotWatchedAgain) {
  const std::vector<int> descriptors = arm_quiet();
  input_.reset();  // Xlib would end the test at its connection's loss
  server_->kill();
  ASSERT_TRUE(readable(descriptors, kWakeMustCome));
  EXPECT_TRUE(source_->take_input_wake());
  EXPECT_FALSE(source_->connected());
  source_->disarm_input_wake();
  EXPECT_FALSE(probe(*source_));
  EXPECT_TRUE(source_->arm_input_wake().empty());
}

}  // namespace
}  // namespace lumora
