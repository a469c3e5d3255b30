#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "report/report_server.h"

namespace lumora::report {

// A command line the service does not take: what() is the English line; format (marked for
// the translators under "lumora::ReportOptions") and args let main() say it in the user's
// language.
class OptionError : public std::invalid_argument {
 public:
  OptionError(const char* format, std::vector<std::string> args);
  const char* format() const { return format_; }
  const std::vector<std::string>& args() const { return args_; }

 private:
  const char* format_;
  std::vector<std::string> args_;
};

struct ProgramOptions {
  ServerOptions server;
  // An SQLite file or a postgresql:// address.
  std::string database;
  bool help = false;
  bool version = false;
};

// Reads the command line (without the program name) and the environment it names
// (LUMORA_REPORT_DATABASE, STATE_DIRECTORY, XDG_DATA_HOME, HOME). Throws
// OptionError with a one-line message for the user that names the argument.
ProgramOptions parse_program_options(const std::vector<std::string>& arguments);

// "127.0.0.1:8080", "[::1]:8080", ":8080" (every address) into host and port.
void parse_listen_address(const std::string& text, std::string& host, int& port);

// The text of --help: every option on a line of its own.
extern const char* const kUsage;

}  // namespace lumora::report
