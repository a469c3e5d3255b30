#pragma once

#include <cstdint>
#include <string>

namespace lumora {

// What `lumora` was asked to do, read from its arguments before anything else starts: no
// display, no lock, no settings are touched until the line is known to be sound.
struct CommandLine {
  enum class Action {
    start,       // run Lumora (no argument, or only the debug switch)
    help,        // --help, -h
    version,     // --version
    export_csv,  // --export-csv FILE
    control,     // a command to the running Lumora; `control` says which
    wrong,       // a line Lumora does not understand; `fault` and `argument` say why
  };
  enum class Fault {
    none,
    unknown_option,       // an option Lumora does not have
    unexpected_argument,  // an argument that is not an option
    missing_value,        // an option that needs a value, given none
    repeated_option,      // --export-csv given more than once
    invalid_value,        // a value the option does not take
    conflicting_options,  // two options that cannot go together; `other` is the second
    needs_status,         // --json or --watch without --status
  };

  // What the running program is asked (through its interface on the session bus).
  struct Control {
    enum class Verb { status, break_now, quiet, mode, show, quit };
    Verb verb = Verb::status;
    // break_now: "micro" or "rest"; mode: "preventative" or "analysis".
    std::string value;
    // quiet: its length in minutes, 0 to end it ("off").
    std::uint32_t quiet_minutes = 0;
    bool json = false;   // status as one JSON object
    bool watch = false;  // status again at every change
  };

  Action action = Action::start;
  // The file to export to ("-" for standard output), for export_csv.
  std::string export_target;
  Control control;
  Fault fault = Fault::none;
  // The argument a wrong line is faulted for (the option, for a missing or repeated value).
  std::string argument;
  // For invalid_value the value given; for conflicting_options the second option.
  std::string other;
};

// Reads the arguments from the left. --help and --version answer at once, whatever follows
// them; anything else must be sound as a whole. An argument that holds the debug switch turns
// debug mode on (the engine looks for it in the joined line), and the session manager's
// `-session ID`, with which the desktop restarts a program it saved, is Qt's to read.
CommandLine parse_command_line(int argc, const char* const* argv);

// The text --help prints: the usage line and every option, one line each.
std::string usage_text();

// The one line a wrong command line prints on standard error: what is wrong, naming the
// argument, and where to look ("Try 'lumora --help'.").
std::string wrong_command_line_text(const CommandLine& line);

}  // namespace lumora
