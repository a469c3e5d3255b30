#pragma once

#include <linux/input.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/key_state_table.h"

namespace lumora {

// Turns the struct input_event records of one input device into key states of a shared
// table. It reads from any file descriptor, so it works the same on a device node and on
// a pipe that carries recorded events.
class EvdevDecoder {
 public:
  enum class ReadStatus { kDrained, kEndOfFile, kDeviceGone, kFailed };

  // `device_tag` (below 65536) keeps this device's keys apart from other devices' in `table`.
  EvdevDecoder(KeyStateTable& table, std::uint16_t device_tag, bool numlock = false);

  // Applies one record: key value 1 presses, 0 releases, 2 (auto-repeat) is no new press.
  void apply(const input_event& event);
  // Reads and applies every record waiting on the non-blocking `fd`; stops when none is left.
  ReadStatus read_available(int fd);

  // True once the kernel dropped events (SYN_DROPPED) and the frame after it has ended:
  // the held keys may be stale until resync().
  bool needs_resync() const { return needs_resync_; }
  // Brings this device's held keys in line with the device's present key bits
  // (`is_down(code)`); a key found down that was not known is counted as a new press.
  void resync(const std::function<bool(unsigned code)>& is_down);
  // Releases every key of this device (it went away).
  void release_all();

  void set_numlock(bool on) { numlock_ = on; }
  bool numlock() const { return numlock_; }

 private:
  std::uint32_t code_of(unsigned key) const { return (std::uint32_t{tag_} << 16) | key; }

  KeyStateTable& table_;
  std::uint16_t tag_;
  bool numlock_;
  bool dropping_ = false;
  bool needs_resync_ = false;
  std::vector<unsigned char> partial_;  // the start of a record a read cut in two
};

}  // namespace lumora
