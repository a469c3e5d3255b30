/*
 * Carries input records from a descriptor into the shared key table. read_available cuts the byte
 * stream into whole records and hands each to apply, which presses or releases keys under codes
 * that carry the device tag. After dropped events apply only waits for the frame to end and sets
 * needs_resync_; the caller must then run resync, which clears it.
 */
#include "platform/evdev_decoder.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/virtual_key_map.h"

namespace lumora {

namespace {
constexpr int kKeyReleased = 0;
constexpr int kKeyPressed = 1;
}  // namespace

EvdevDecoder::EvdevDecoder(KeyStateTable& table, std::uint16_t device_tag, bool numlock)
    : table_(table), tag_(device_tag), numlock_(numlock) {}

void EvdevDecoder::apply(const input_event& event) {
  if (dropping_) {
    // The kernel's rule: ignore everything up to and including the next SYN_REPORT.
    if (event.type == EV_SYN && event.code == SYN_REPORT) {
      dropping_ = false;
      needs_resync_ = true;
    }
    return;
  }
  switch (event.type) {
    case EV_SYN:
      if (event.code == SYN_DROPPED) dropping_ = true;
      break;
    case EV_LED:
      if (event.code == LED_NUML) numlock_ = event.value != 0;
      break;
    case EV_KEY:
      if (event.value == kKeyPressed) {
        table_.press(code_of(event.code), vk_for_evdev_code(event.code, numlock_));
      } else if (event.value == kKeyReleased) {
        // Released by code alone, so a NumLock change while the key was down cannot leave it held
        // under its earlier virtual key.
        table_.release(code_of(event.code));
      }
      break;
    default:
      break;
  }
}

EvdevDecoder::ReadStatus EvdevDecoder::read_available(int fd) {
  constexpr std::size_t kRecord = sizeof(input_event);
  unsigned char buffer[64 * sizeof(input_event)];
  for (;;) {
    std::size_t have = partial_.size();
    // The kept bytes are always fewer than one record, so the read below has room left.
    std::memcpy(buffer, partial_.data(), have);
    const ssize_t got = ::read(fd, buffer + have, sizeof buffer - have);
    if (got < 0) {
      if (errno == EINTR) continue;
      if (errno == EAGAIN || errno == EWOULDBLOCK) return ReadStatus::kDrained;
      return errno == ENODEV ? ReadStatus::kDeviceGone : ReadStatus::kFailed;
    }
    if (got == 0) return ReadStatus::kEndOfFile;
    have += static_cast<std::size_t>(got);
    std::size_t used = 0;
    for (; used + kRecord <= have; used += kRecord) {
      input_event event;
      std::memcpy(&event, buffer + used, kRecord);
      apply(event);
    }
    // With 24-byte records, 60 bytes apply two records and keep 12 for the next read, even if that
    // comes in a later call.
    partial_.assign(buffer + used, buffer + have);
  }
}

void EvdevDecoder::resync(const std::function<bool(unsigned code)>& is_down) {
  for (unsigned key = 0; key <= KEY_MAX; ++key) {
    const int virtual_key = vk_for_evdev_code(key, numlock_);
    if (virtual_key == 0) continue;
    const bool down = is_down(key);
    // A key already held is not pressed again, which would count a second press.
    if (down && !table_.is_held(code_of(key))) table_.press(code_of(key), virtual_key);
    if (!down) table_.release(code_of(key));
  }
  needs_resync_ = false;
}

void EvdevDecoder::release_all() {
  // The tag fills the upper 16 bits: tag 3 with key 30 is 0x3001E, so other devices' keys stay
  // held.
  table_.release_if([tag = tag_](std::uint32_t code) { return (code >> 16) == tag; });
}

}  // namespace lumora
