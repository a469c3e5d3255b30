#pragma once

#include <optional>
#include <string>
#include <vector>

#include "report/report_server.h"

namespace lumora::report {

struct ProgramOptions {
  ServerOptions server;
  // An SQLite file or a postgresql:// address.
  std::string database;
  bool help = false;
  bool version = false;
};

// Reads the command line (without the program name) and the environment it names
// (LUMORA_REPORT_DATABASE, STATE_DIRECTORY, XDG_DATA_HOME, HOME). Throws
// std::invalid_argument with a one-line message for the user that names the argument.
ProgramOptions parse_program_options(const std::vector<std::string>& arguments);

// "127.0.0.1:8080", "[::1]:8080", ":8080" (every address) into host and port.
void parse_listen_address(const std::string& text, std::string& host, int& port);

// The text of --help: every option on a line of its own.
extern const char* const kUsage;

}  // namespace lumora::report
