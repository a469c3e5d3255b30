/*
 * Sends input_event records through a pipe into the decoder and judges it by what the key table
 * then answers. Records wait in the pipe until the decoder is told to read, so a test drains it
 * before querying. A query can use up the pressed-since mark, which makes the number and order of
 * queries part of what is checked.
 */
#include "platform/evdev_decoder.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <set>
#include <vector>

#include "platform/key_state.h"

namespace lumora {
namespace {

// A non-blocking pipe that carries input_event records to the decoder, as a device would.
class EventPipe {
 public:
  // With O_NONBLOCK, reading an empty pipe whose write end is open fails at once with EAGAIN
  // instead of waiting for more.
  EventPipe() { EXPECT_EQ(::pipe2(fds_, O_NONBLOCK | O_CLOEXEC), 0); }
  ~EventPipe() {
    ::close(fds_[0]);
    if (fds_[1] >= 0) ::close(fds_[1]);
  }
  int read_end() const { return fds_[0]; }
  void close_write_end() {
    ::close(fds_[1]);
    // Keeps the destructor from closing the same descriptor number again, which might by then
    // belong to something else.
    fds_[1] = -1;
  }

  void send(std::uint16_t type, std::uint16_t code, std::int32_t value) {
    input_event event{};
    event.type = type;
    event.code = code;
    event.value = value;
    write_bytes(&event, sizeof event);
  }
  // Value 1 is a press, 0 a release and 2 an auto-repeat. The SYN_REPORT closes the frame, so each
  // change is a frame of its own.
  void key(std::uint16_t code, std::int32_t value) {
    send(EV_KEY, code, value);
    send(EV_SYN, SYN_REPORT, 0);
  }
  void tap(std::uint16_t code) {
    key(code, 1);
    key(code, 0);
  }
  void write_bytes(const void* data, std::size_t size) {
    // A failed ASSERT returns from this helper only; the calling test carries on.
    ASSERT_EQ(::write(fds_[1], data, size), static_cast<ssize_t>(size));
  }

 private:
  int fds_[2] = {-1, -1};
};

// The virtual keys the keyboard probe asks about.
std::vector<int> probe_keys() {
  std::vector<int> keys{kVkLeftButton, kVkRightButton};
  // The range also takes in the navigation keys between its ends, among them 0x24, the Home key
  // that the keypad test expects.
  for (int vk = kVkSpace; vk <= kVkDown; ++vk) keys.push_back(vk);
  for (int vk = kVk0; vk <= kVk0 + 9; ++vk) keys.push_back(vk);
  for (int vk = kVkA; vk <= kVkA + 25; ++vk) keys.push_back(vk);
  for (int vk = kVkNumpad0; vk <= kVkNumpad0 + 9; ++vk) keys.push_back(vk);
  return keys;
}

// Every probe key whose answer is exactly "pressed since the last query".
std::set<int> keys_answering_one(KeyStateTable& table) {
  std::set<int> hits;
  for (int vk : probe_keys()) {
    // Equality leaves out a key still held, whose answer also carries kKeyDown. Asking clears the
    // mark of a released key, so a second call straight after finds nothing.
    if (table.query(vk) == kKeyPressedSince) hits.insert(vk);
  }
  return hits;
}

class EvdevDecoderTest : public ::testing::Test {
 protected:
  void read_all() {
    ASSERT_EQ(decoder.read_available(pipe.read_end()), EvdevDecoder::ReadStatus::kDrained);
  }

  EventPipe pipe;
  KeyStateTable table;
  // Built from table, so it must be declared after it: members are initialised in declaration
  // order.
  EvdevDecoder decoder{table, 1};
};

TEST_F(EvdevDecoderTest, TappedKeysAndButtonsAnswerPressedSince) {
  pipe.tap(KEY_A);
  pipe.tap(BTN_RIGHT);
  pipe.tap(KEY_SPACE);
  read_all();
  EXPECT_EQ(keys_answering_one(table), (std::set<int>{kVkRightButton, kVkSpace, kVkA}));
  EXPECT_TRUE(keys_answering_one(table).empty());
}

TEST_F(EvdevDecoderTest, HeldKeyWithAutoRepeatCountsOnceAfterRelease) {
  pipe.key(KEY_J, 1);
  for (int i = 0; i < 5; ++i) pipe.key(KEY_J, 2);
  read_all();
  EXPECT_EQ(table.query('J'), kKeyDown | kKeyPressedSince);
  pipe.key(KEY_J, 2);
  pipe.key(KEY_J, 0);
  read_all();
  // The query made while J was held did not use up the press: one more answer reports it after the
  // release, and the next is 0.
  EXPECT_EQ(table.query('J'), kKeyPressedSince);
  EXPECT_EQ(table.query('J'), 0);
}

TEST_F(EvdevDecoderTest, KeysTheProbeNeverAsksAboutAreNotActivity) {
  for (std::uint16_t code : {KEY_LEFTSHIFT, KEY_ENTER, KEY_F1, KEY_LEFTCTRL, KEY_LEFTALT, KEY_TAB,
                             KEY_BACKSPACE, KEY_COMMA, KEY_ESC}) {
    pipe.tap(code);
  }
  pipe.tap(BTN_MIDDLE);
  read_all();
  EXPECT_TRUE(keys_answering_one(table).empty());
}

TEST_F(EvdevDecoderTest, NumLockLedDecidesHowTheKeypadAnswers) {
  pipe.tap(KEY_KP7);
  read_all();
  EXPECT_EQ(keys_answering_one(table), (std::set<int>{0x24}));  // Home with NumLock off
  // Sent without a SYN_REPORT; the tap that follows ends the frame. The same key code then gives a
  // different virtual key.
  pipe.send(EV_LED, LED_NUML, 1);
  pipe.tap(KEY_KP7);
  read_all();
  EXPECT_EQ(keys_answering_one(table), (std::set<int>{kVkNumpad0 + 7}));
}

TEST_F(EvdevDecoderTest, EventsAfterDroppedAreIgnoredUntilTheFrameEndsThenResynced) {
  pipe.key(KEY_B, 1);  // B down before the kernel's buffer overflowed
  pipe.send(EV_SYN, SYN_DROPPED, 0);
  pipe.send(EV_KEY, KEY_C, 1);  // part of the broken frame: ignored
  pipe.send(EV_SYN, SYN_REPORT, 0);
  read_all();
  // The SYN_REPORT ends the skipping of events, but the flag stays set until resync() is called.
  EXPECT_TRUE(decoder.needs_resync());
  ASSERT_EQ(table.query('C'), 0);
  // The device now says: B is up, D is down.
  decoder.resync([](unsigned code) { return code == KEY_D; });
  EXPECT_FALSE(decoder.needs_resync());
  // The release of B and the press of D never arrived as events; both come from the answers given
  // to resync().
  EXPECT_EQ(table.query('B'), kKeyPressedSince);
  EXPECT_EQ(table.query('D'), kKeyDown | kKeyPressedSince);
  pipe.key(KEY_D, 0);
  read_all();
  EXPECT_EQ(table.query('D'), kKeyPressedSince);
}

TEST_F(EvdevDecoderTest, RecordSplitAcrossReadsIsJoined) {
  input_event press{};
  press.type = EV_KEY;
  press.code = KEY_X;
  press.value = 1;
  const auto* bytes = reinterpret_cast<const unsigned char*>(&press);
  // Ten bytes are less than one record, yet read_all() still expects kDrained: the decoder has to
  // keep them until the rest comes.
  pipe.write_bytes(bytes, 10);
  read_all();
  pipe.write_bytes(bytes + 10, sizeof press - 10);
  read_all();
  EXPECT_EQ(table.query('X'), kKeyDown | kKeyPressedSince);
}

TEST_F(EvdevDecoderTest, ClosedStreamIsReportedAndReleaseAllFreesTheDevicesKeys) {
  pipe.key(KEY_Y, 1);
  pipe.close_write_end();
  // The press written before the close is still in the pipe, so it is decoded before the end of
  // file is reported.
  EXPECT_EQ(decoder.read_available(pipe.read_end()), EvdevDecoder::ReadStatus::kEndOfFile);
  decoder.release_all();
  EXPECT_EQ(table.query('Y'), kKeyPressedSince);
}

TEST(EvdevDecoder, TwoDevicesHoldingTheSameKeyReleaseIndependently) {
  KeyStateTable table;
  // The differing numbers let the table tell the holders apart. With one shared down flag, the
  // first release_all() would free a key the second device still holds.
  EvdevDecoder first(table, 1), second(table, 2);
  input_event down{};
  down.type = EV_KEY;
  down.code = KEY_SPACE;
  down.value = 1;
  first.apply(down);
  second.apply(down);
  first.release_all();
  EXPECT_EQ(table.query(kVkSpace), kKeyDown | kKeyPressedSince);
  second.release_all();
  EXPECT_EQ(table.query(kVkSpace), kKeyPressedSince);
}

}  // namespace
}  // namespace lumora
