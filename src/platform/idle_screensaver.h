#pragma once

#include <string>

#include "platform/idle_backend.h"
#include "platform/idle_time_reader.h"
#include "platform/session_bus_query.h"

namespace lumora {

// The screen saver's idle clock: org.freedesktop.ScreenSaver at /org/freedesktop/ScreenSaver,
// GetSessionIdleTime, on the session bus; the last resort where the other sources fail.
class ScreenSaverIdleBackend final : public IdleBackend {
 public:
  // Throws InputSourceError when the bus or the screen saver does not answer.
  ScreenSaverIdleBackend(const std::string& bus_address, IdlePatience patience);
  bool input_since_last_look() override;

 private:
  SessionBusQuery query_;
  IdleTimeReader reader_;
};

}  // namespace lumora
