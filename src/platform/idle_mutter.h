#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/idle_backend.h"
#include "platform/idle_time_reader.h"
#include "platform/session_bus_query.h"

namespace lumora {

// GNOME's idle clock: org.gnome.Mutter.IdleMonitor at /org/gnome/Mutter/IdleMonitor/Core,
// GetIdletime in milliseconds, on the session bus (GNOME on Wayland and on X11).
class MutterIdleBackend final : public IdleBackend {
 public:
  // Throws InputSourceError when the bus or the monitor does not answer.
  MutterIdleBackend(const std::string& bus_address, IdlePatience patience);
  ~MutterIdleBackend() override;
  MutterIdleBackend(const MutterIdleBackend&) = delete;
  MutterIdleBackend& operator=(const MutterIdleBackend&) = delete;

  bool input_since_last_look() override;

  // A user-active watch of the monitor (AddUserActiveWatch, which fires once, with
  // WatchFired, at the next input): the bus connection and a flag of the backend's own,
  // raised when a look while armed read the signal. Taking reads the bus: true once the
  // watch fired, or when the monitor's owner on the bus changed (it left or was replaced:
  // the next look finds out and reports a loss); replies and other signals wake nothing. A
  // monitor that refuses the watch is not asked again. Arming also looks once, so input
  // since the previous look wakes at once (or when the answer comes); the next look
  // reports it.
  std::vector<int> arm_input_wake() override;
  bool take_input_wake() override;
  void disarm_input_wake() override;

  // For tests: waits until the monitor has answered a ping, so every message it sent
  // before has been handled.
  void round_trip();

  struct Watch;

 private:
  SessionBusQuery query_;
  IdleTimeReader reader_;
  std::unique_ptr<Watch> watch_;  // after query_: it lives on query_'s connection
  bool input_found_while_armed_ = false;
};

}  // namespace lumora
