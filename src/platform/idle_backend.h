#pragma once

#include <chrono>
#include <stdexcept>
#include <string>
#include <vector>

namespace lumora {

// One way of reading the desktop's own idle clock (a Wayland protocol or a session-bus
// service). It sees every input the desktop sees: pointer motion and every key.
class IdleBackend {
 public:
  virtual ~IdleBackend() = default;
  // Whether the desktop saw any input since the previous look (the first look: since the
  // backend was opened). Never waits for long. Throws IdleServiceLost when the service went
  // away; the backend is of no further use then.
  virtual bool input_since_last_look() = 0;

  // Waking a program that stopped looking while nobody types (see KeyStateSource): the
  // descriptors that become readable at the next input; empty when the backend cannot
  // watch. Taking reads what came and tells whether it was input, which the next look then
  // reports. Both throw IdleServiceLost when the service went away. Disarming again, or
  // without arming, is harmless.
  virtual std::vector<int> arm_input_wake() { return {}; }
  virtual bool take_input_wake() { return true; }
  virtual void disarm_input_wake() {}
};

// How long opening a backend may wait for the service's first answer: at start a busy
// desktop may be slow; a retry while running must not hold the heartbeat.
enum class IdlePatience { kAtStart, kWhileRunning };

inline std::chrono::milliseconds first_answer_wait(IdlePatience patience) {
  using namespace std::chrono_literals;
  return patience == IdlePatience::kAtStart ? 1000ms : 20ms;
}

// The compositor or bus behind an idle backend went away. what() says so in plain words.
class IdleServiceLost : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace lumora
