#pragma once

#include <memory>
#include <string>

#include "platform/idle_backend.h"

namespace lumora {

// The compositor's idle notifications (the ext-idle-notify-v1 Wayland protocol: KDE Plasma,
// wlroots compositors), on a Wayland connection of Lumora's own. It asks for the shortest
// timeout, so the compositor sends "idled" soon after each input and "resumed" at the next;
// a "resumed" since the previous look is input. Events are read without blocking at each
// look, with one poll.
class ExtIdleNotifyBackend final : public IdleBackend {
 public:
  // Connects to `wayland_display` (a socket name in XDG_RUNTIME_DIR or a path); throws
  // InputSourceError when there is no compositor, it lacks the protocol, or it does not
  // answer within what `patience` allows.
  explicit ExtIdleNotifyBackend(const std::string& wayland_display,
                                IdlePatience patience = IdlePatience::kAtStart);
  ~ExtIdleNotifyBackend() override;
  ExtIdleNotifyBackend(const ExtIdleNotifyBackend&) = delete;
  ExtIdleNotifyBackend& operator=(const ExtIdleNotifyBackend&) = delete;

  bool input_since_last_look() override;

  // The Wayland socket and a flag of the backend's own, raised when a "resumed" was read
  // before arming or by a look while armed. Taking reads the socket: true after a
  // "resumed"; "idled" and the compositor's other events wake nothing.
  std::vector<int> arm_input_wake() override;
  bool take_input_wake() override;
  void disarm_input_wake() override;

  // For tests: waits until the compositor has seen every request so far and sent every event.
  void round_trip();

  struct Connection;

 private:
  std::unique_ptr<Connection> connection_;
};

}  // namespace lumora
