#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "platform/idle_backend.h"
#include "platform/key_state.h"
#include "platform/wake_flag.h"

namespace lumora {

// One way to open an idle backend; `open` throws InputSourceError with a reason.
struct IdleBackendKind {
  std::string name;  // as the user may know it, for messages: "GNOME's idle monitor (...)"
  std::function<std::unique_ptr<IdleBackend>(IdlePatience)> open;
};

// Key states from the desktop's idle clock: it looks once per probe, and a probe that
// follows any input (a key, a click, pointer motion) finds its first key pressed, so the
// probe counts the second as active. It cannot tell keys apart.
//
// When the service goes away the source answers "no activity", says so once on `log` and
// through interruption(), and tries the backends again every few probes.
class IdleKeyStateSource final : public KeyStateSource {
 public:
  static constexpr int kProbesBetweenReconnects = 5;

  // Opens the first kind that answers; throws InputSourceError with every kind's reason
  // when none does. `log` must outlive the source.
  IdleKeyStateSource(std::vector<IdleBackendKind> kinds, std::ostream& log);
  ~IdleKeyStateSource() override;

  void begin_probe() override;
  std::uint16_t key_state(int virtual_key) override;
  std::string interruption() const override { return interruption_; }

  // The backend's descriptors and a flag of the source's own, raised when the service is
  // lost while armed (found by a probe), so the program wakes, probes and reports it. A
  // lost service wakes the program (take says true); while the service is lost the source
  // cannot watch, and the probes every second look for it again.
  std::vector<int> arm_input_wake() override;
  bool take_input_wake() override;
  void disarm_input_wake() override;

  // The name of the backend in use, or empty while it is lost.
  const std::string& backend_name() const { return backend_name_; }

 private:
  bool open_first_that_answers(IdlePatience patience, std::string* reasons);
  void lose(const std::string& reason);

  std::vector<IdleBackendKind> kinds_;
  std::ostream& log_;
  std::unique_ptr<IdleBackend> backend_;
  // A backend lost while armed: the program may still watch its descriptors, so they stay
  // open until it disarms.
  std::unique_ptr<IdleBackend> lost_while_armed_;
  bool armed_ = false;
  WakeFlag wake_;
  std::string backend_name_;
  std::string interruption_;
  int probes_since_loss_ = 0;
  bool input_ = false;  // the current probe's answer, given to its first query
};

}  // namespace lumora
