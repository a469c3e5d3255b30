#include "app/command_line.h"

#include <QCoreApplication>
#include <QString>
#include <string_view>

#include "engine/clsLumora.h"

namespace lumora {
namespace {

constexpr std::string_view kExportOption = "--export-csv";
// Qt reads both spellings; the session manager passes the first.
constexpr std::string_view kSessionOptions[] = {"-session", "--session"};

QString translated(const char* text) {
  // A plain translate call needs no application object: the command line is read before one
  // exists.
  return QCoreApplication::translate("lumora::CommandLine", text);
}

bool is_session_option(std::string_view argument) {
  for (const std::string_view option : kSessionOptions) {
    if (argument == option) return true;
  }
  return false;
}

bool holds_debug_switch(std::string_view argument) {
  return argument.find(kDebugSwitch) != std::string_view::npos;
}

// A question answered at once, whatever else the line holds.
CommandLine answered(CommandLine::Action action) {
  CommandLine line;
  line.action = action;
  return line;
}

CommandLine wrong(CommandLine::Fault fault, std::string_view argument) {
  CommandLine line;
  line.action = CommandLine::Action::wrong;
  line.fault = fault;
  line.argument = std::string(argument);
  return line;
}

// An argument as it may be shown inside one line: control characters (a newline, an escape
// sequence) become '?'.
QString shown(const std::string& argument) {
  std::string safe = argument;
  for (char& c : safe) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7f) c = '?';
  }
  return QString::fromStdString(safe);
}

}  // namespace

CommandLine parse_command_line(int argc, const char* const* argv) {
  CommandLine line;
  bool options_ended = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (options_ended || argument.empty() || argument == "-" || argument.front() != '-') {
      if (!options_ended && holds_debug_switch(argument)) continue;
      return wrong(CommandLine::Fault::unexpected_argument, argument);
    }
    if (argument == "--help" || argument == "-h") return answered(CommandLine::Action::help);
    if (argument == "--version") return answered(CommandLine::Action::version);
    if (argument == "--") {
      options_ended = true;
      continue;
    }
    if (is_session_option(argument)) {
      if (i + 1 >= argc) return wrong(CommandLine::Fault::missing_value, argument);
      ++i;
      continue;
    }
    const bool export_alone = argument == kExportOption;
    const bool export_joined =
        argument.substr(0, kExportOption.size() + 1) == std::string(kExportOption) + "=";
    if (export_alone || export_joined) {
      if (line.action == CommandLine::Action::export_csv)
        return wrong(CommandLine::Fault::repeated_option, kExportOption);
      std::string_view target;
      if (export_joined) {
        target = argument.substr(kExportOption.size() + 1);
      } else if (i + 1 < argc) {
        target = argv[++i];
      }
      if (target.empty()) return wrong(CommandLine::Fault::missing_value, kExportOption);
      line.action = CommandLine::Action::export_csv;
      line.export_target = std::string(target);
      continue;
    }
    if (holds_debug_switch(argument)) continue;
    return wrong(CommandLine::Fault::unknown_option, argument);
  }
  return line;
}

std::string usage_text() {
  return translated(
             "Usage: lumora [--help | --version | --export-csv FILE]\n"
             "Lumora reminds you to take breaks from the keyboard. Started without an option,\n"
             "it runs in the background with an icon in the notification area.\n"
             "\n"
             "  -h, --help             show this help and exit\n"
             "      --version          show the version and exit\n"
             "      --export-csv FILE  write the stored days as CSV to FILE (- for stdout)\n"
             "\n"
             "The manual page lumora(1) describes the environment variables, the files and\n"
             "the signals.\n")
      .toStdString();
}

std::string wrong_command_line_text(const CommandLine& line) {
  QString what;
  switch (line.fault) {
    case CommandLine::Fault::unknown_option:
      what = translated("unknown option '%1'.").arg(shown(line.argument));
      break;
    case CommandLine::Fault::unexpected_argument:
      what = translated("unexpected argument '%1'.").arg(shown(line.argument));
      break;
    case CommandLine::Fault::missing_value:
      what = line.argument == kExportOption
                 ? translated("%1 needs a file to write, or - for standard output.")
                       .arg(shown(line.argument))
                 : translated("%1 needs a value.").arg(shown(line.argument));
      break;
    case CommandLine::Fault::repeated_option:
      what = translated("%1 is given more than once.").arg(shown(line.argument));
      break;
    case CommandLine::Fault::none:
      break;
  }
  return translated("lumora: %1 Try 'lumora --help'.").arg(what).toStdString();
}

}  // namespace lumora
