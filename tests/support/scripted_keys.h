#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/key_state.h"

namespace lumora::test {

// A key-state source driven by the test: tap() and hold() set what the next queries see,
// with the same clear-on-query rule as the real sources. It records the order of queries.
class ScriptedKeySource final : public KeyStateSource {
 public:
  std::uint16_t key_state(int virtual_key) override {
    queries.push_back(virtual_key);
    std::uint16_t answer = 0;
    if (down_[virtual_key]) answer |= kKeyDown;
    if (pressed_[virtual_key]) answer |= kKeyPressedSince;
    pressed_[virtual_key] = false;
    return answer;
  }

  // Pressed and released since the last query.
  void tap(int virtual_key) { pressed_[virtual_key] = true; }
  // Pressed and still down.
  void hold(int virtual_key) {
    down_[virtual_key] = true;
    pressed_[virtual_key] = true;
  }
  void release(int virtual_key) { down_[virtual_key] = false; }
  void clear() {
    down_.clear();
    pressed_.clear();
    queries.clear();
  }

  std::string interruption() const override { return interruption_text; }

  std::vector<int> queries;
  // What the source says while its desktop service is gone (empty: observing).
  std::string interruption_text;

 private:
  std::map<int, bool> down_;
  std::map<int, bool> pressed_;
};

}  // namespace lumora::test
