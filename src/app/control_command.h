#pragma once

#include <iosfwd>
#include <map>
#include <string>
#include <variant>

#include "app/command_line.h"

namespace lumora {

// One property of the running program's interface as the commands read it.
using ControlValue = std::variant<std::string, std::int64_t, bool>;
using ControlProperties = std::map<std::string, ControlValue>;

// The properties as one JSON object on one line, keys in name order.
std::string control_json(const ControlProperties& properties);

// The line `lumora --status` prints: the mode, the next break or the break running, the quiet
// time, today's keyboard use.
std::string control_status_line(const ControlProperties& properties);

// `lumora --status`, `--break-now`, `--quiet`, `--mode`, `--show`, `--quit`: asks the Lumora
// running in this session over the session bus, never starting one. Answers the exit status:
// 0 when it was done, 1 after one line on `errors` when no Lumora runs or it refused.
// `--status --watch` prints a line at every change until the program ends (then 1).
int run_control_command(const CommandLine::Control& control, std::ostream& out,
                        std::ostream& errors);

}  // namespace lumora
