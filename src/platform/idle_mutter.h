#pragma once

#include <string>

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
  bool input_since_last_look() override;

 private:
  SessionBusQuery query_;
  IdleTimeReader reader_;
};

}  // namespace lumora
