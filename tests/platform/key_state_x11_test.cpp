#include "platform/key_state_x11.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <memory>
#include <sstream>

#include "key_source_settings_of.h"
#include "platform/key_source_choice.h"
#include "util/clsFunctions.h"
#include "xvfb_server.h"

namespace lumora {
namespace {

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

}  // namespace
}  // namespace lumora
