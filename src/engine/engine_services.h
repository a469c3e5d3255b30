#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "platform/clock.h"
#include "platform/connectivity.h"
#include "platform/folders.h"
#include "platform/identity.h"
#include "platform/key_state.h"
#include "platform/quiet_source.h"
#include "platform/shell.h"
#include "platform/window_services.h"

namespace lumora {

class HttpTransport;  // online/http_transport.h

// Everything the engine reads from the world. The engine keeps the references for its
// whole life, so each service must outlive it.
struct EngineServices {
  const Clock& clock;
  KeyStateSource& keys;
  const Identity& identity;
  Shell& shell;
  TopMostService* topmost = nullptr;  // may be null until a window layer exists
  const Connectivity& connectivity;
  // Where lme.lml, lme.lmt and debug/ live.
  std::filesystem::path application_folder;
  // The registry's two hive files, looked at afresh by every load and save: whoever owns
  // them may point one elsewhere while the engine lives.
  const HiveLocations& hives;
  // The whole process command line, arguments joined by blanks (debug switch).
  std::string command_line;
  // How the web service is reached; null for the transfer helper beside the running
  // program, with the default limits.
  HttpTransport* http = nullptr;
  // Full-screen programs and do-not-disturb; null for none (breaks are then never held
  // except by Lumora's own quiet time).
  QuietSource* quiet = nullptr;
  // Calls (the microphone or camera in use, a program keeping the desktop awake) and the
  // programs the user listed; null for none.
  CallQuietSource* calls = nullptr;
  // Makes the application folder and gives it its template when they are missing, for a
  // folder that could not be written at the start (a read-only home) and may be writable now;
  // throws naming what failed. Empty: the folder is made by whoever made the services.
  std::function<void()> ready_application_folder = {};
};

}  // namespace lumora
