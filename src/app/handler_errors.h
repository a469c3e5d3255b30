#pragma once

#include <string>

namespace lumora {

// Reports a failure that reached the top of an event handler (heartbeat, button, menu):
// always on standard error, and in a message box the first time that text is seen, so a
// failure that repeats every second does not bury the desktop in boxes. The box does not
// wait for an answer, so the heartbeat keeps running behind it.
void report_handler_failure(const std::string& where, const std::string& what);

// How many message boxes report_handler_failure has shown in this process.
int handler_failure_boxes_shown();

}  // namespace lumora
