#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/key_state.h"

namespace lumora::test {

// A key-state source driven by the test: tap() and hold() set what the next queries see,
// with the same clear-on-query rule as the real sources. It records the order of queries.
// With `can_watch` it wakes a program that stopped probing as a device would: a pipe is its
// descriptor, and a press while it is armed writes to it.
class ScriptedKeySource final : public KeyStateSource {
 public:
  ScriptedKeySource() = default;
  ScriptedKeySource(const ScriptedKeySource&) = delete;
  ScriptedKeySource& operator=(const ScriptedKeySource&) = delete;
  ~ScriptedKeySource() override {
    for (const int end : pipe_)
      if (end >= 0) close(end);
  }

  std::uint16_t key_state(int virtual_key) override {
    queries.push_back(virtual_key);
    std::uint16_t answer = 0;
    if (down_[virtual_key]) answer |= kKeyDown;
    if (pressed_[virtual_key]) answer |= kKeyPressedSince;
    pressed_[virtual_key] = false;
    return answer;
  }

  // Pressed and released since the last query.
  void tap(int virtual_key) {
    pressed_[virtual_key] = true;
    signal_wake(kInputByte);
  }
  // Pressed and still down.
  void hold(int virtual_key) {
    down_[virtual_key] = true;
    pressed_[virtual_key] = true;
    signal_wake(kInputByte);
  }
  // Traffic on the descriptor that is no input (a device's other events).
  void other_traffic() { signal_wake(kOtherByte); }
  void release(int virtual_key) { down_[virtual_key] = false; }
  void clear() {
    down_.clear();
    pressed_.clear();
    queries.clear();
  }

  std::string interruption() const override { return interruption_text; }

  std::vector<int> arm_input_wake() override {
    if (!can_watch) return {};
    if (pipe_[0] < 0 && pipe2(pipe_, O_CLOEXEC | O_NONBLOCK) != 0) return {};
    armed_ = true;
    ++arms;
    return {pipe_[0]};
  }
  bool take_input_wake() override {
    bool input = false;
    char byte = 0;
    while (read(pipe_[0], &byte, 1) == 1) input = input || byte == kInputByte;
    return input;
  }
  void disarm_input_wake() override {
    armed_ = false;
    // What an armed source had not yet been asked about is no longer of interest.
    char byte = 0;
    while (pipe_[0] >= 0 && read(pipe_[0], &byte, 1) == 1) {
    }
  }
  bool armed() const { return armed_; }

  // Whether arm_input_wake gives a descriptor.
  bool can_watch = false;
  // How often the source was armed.
  int arms = 0;

  std::vector<int> queries;
  // What the source says while its desktop service is gone (empty: observing).
  std::string interruption_text;

 private:
  static constexpr char kInputByte = 'k';
  static constexpr char kOtherByte = 'o';
  void signal_wake(char byte) {
    if (armed_ && write(pipe_[1], &byte, 1) != 1) armed_ = false;
  }

  int pipe_[2] = {-1, -1};
  bool armed_ = false;
  std::map<int, bool> down_;
  std::map<int, bool> pressed_;
};

}  // namespace lumora::test
