#pragma once

#include <exception>
#include <filesystem>
#include <string>

#include "platform/folders.h"

namespace lumora {

// The process entry, for a sound command line: when Lumora already runs in this logon
// session, asks it to show its main window and ends; else makes the real services, loads the
// main window and runs the event loop until the platform ends the program (session end,
// SIGTERM, SIGINT, SIGHUP). Once the event loop has run it ends the process itself, without
// Qt's teardown: status 0 after an orderly shutdown, 1 when the load failed. Answers the
// status only when it leaves before the event loop (no display: 1; a second start: 0).
int Main(int argc, char** argv);

// The program's arguments joined by blanks (where the debug switch is looked for).
std::string joined_command_line(int argc, char** argv);

// The one message shown when the load sequence fails: what could not be read or opened,
// the file (one of `hives` for a registry failure), and the reason.
std::string describe_load_failure(const std::exception& error, const HiveLocations& hives);

}  // namespace lumora
