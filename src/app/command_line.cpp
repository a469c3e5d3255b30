/*
 * Turns the program's arguments into one CommandLine value, and writes the help text and the
 * sentence for a line that cannot be accepted. The parser goes through the arguments once, from
 * left to right, and returns at the first fault or at a request for help or the version. Otherwise
 * it gathers at most one action with its value, and checks the status flags at the end, since they
 * may stand on either side of --status. A fault is carried as a kind and the arguments concerned;
 * it becomes a translated sentence only when its text is asked for.
 */
#include "app/command_line.h"

#include <QCoreApplication>
#include <QString>
#include <string_view>

#include "engine/clsLumora.h"

namespace lumora {
namespace {

constexpr std::string_view kExportOption = "--export-csv";
// The longest quiet time --quiet asks for, minutes (the running program takes no longer).
constexpr std::uint32_t kLongestQuietOption = 1440;
// Qt reads both spellings; the session manager passes the first.
constexpr std::string_view kSessionOptions[] = {"-session", "--session"};

// The context must be the same as in the QT_TRANSLATE_NOOP marks below; with another one the
// lookup finds nothing and the English text is shown.
QString translated(const char* text) {
  // A plain translate call needs no application object: the command line is read before one
  // exists.
  return QCoreApplication::translate("lumora::CommandLine", text);
}

// Only the exact spelling counts, as the id follows as an argument of its own; "-session=ID" is
// not taken for a session option.
bool is_session_option(std::string_view argument) {
  for (const std::string_view option : kSessionOptions) {
    if (argument == option) return true;
  }
  return false;
}

// Finds the switch anywhere inside the argument, not only as the whole of it.
bool holds_debug_switch(std::string_view argument) {
  return argument.find(kDebugSwitch) != std::string_view::npos;
}

// A question answered at once, whatever else the line holds.
CommandLine answered(CommandLine::Action action) {
  CommandLine line;
  line.action = action;
  return line;
}

// Copies the argument, so the result stays valid whatever becomes of the views the parser works
// with.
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
    // Where char is signed, the bytes of a UTF-8 letter are negative and would pass for control
    // characters. As unsigned values they are 0x80 or more and stay as they are.
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7f) c = '?';
  }
  return QString::fromStdString(safe);
}

}  // namespace

namespace {

using Verb = CommandLine::Control::Verb;

// The commands to the running program, by option.
struct ControlOption {
  std::string_view name;
  Verb verb;
  // When false, a joined value such as "--show=1" makes the option unknown.
  bool takes_value;
};
// An option added here with a value also needs a case in take_control_value, which otherwise
// accepts any text, and one in expected_values, which otherwise names the quiet minutes.
constexpr ControlOption kControlOptions[] = {
    {"--status", Verb::status, false}, {"--break-now", Verb::break_now, true},
    {"--quiet", Verb::quiet, true},    {"--mode", Verb::mode, true},
    {"--show", Verb::show, false},     {"--quit", Verb::quit, false},
};
// These add to --status and choose no action, so they stay out of the table above. The parser
// takes whichever is not --json for --watch, so a third flag needs a change there too.
constexpr std::string_view kStatusFlags[] = {"--json", "--watch"};
// More digits than this cannot be a quiet time Lumora takes.
constexpr std::size_t kMostQuietDigits = 4;

// Answers null for an unknown name; otherwise the pointer is into the constant table and stays
// valid. Names must match in full, so no shortened forms are taken.
const ControlOption* control_option(std::string_view name) {
  for (const ControlOption& option : kControlOptions) {
    if (option.name == name) return &option;
  }
  return nullptr;
}

bool is_status_flag(std::string_view name) {
  for (const std::string_view flag : kStatusFlags) {
    if (flag == name) return true;
  }
  return false;
}

// Fills in the verb's value; false when the value is not one the option takes.
bool take_control_value(CommandLine::Control& control, std::string_view value) {
  switch (control.verb) {
    case Verb::break_now:
      if (value != "micro" && value != "rest") return false;
      break;
    case Verb::mode:
      if (value != "preventative" && value != "analysis") return false;
      break;
    case Verb::quiet: {
      // "off" and "0" give the same minutes; only the kept text differs.
      if (value == "off") {
        control.quiet_minutes = 0;
        break;
      }
      // The length is checked before the digits are added up: four digits make at most 9999, so
      // the sum cannot overflow. "0030" passes as 30, while "00030" is refused.
      if (value.empty() || value.size() > kMostQuietDigits) return false;
      std::uint32_t minutes = 0;
      for (const char c : value) {
        // Signs, spaces and decimal points are refused here too, so "-5" and "1.5" are no quiet
        // times.
        if (c < '0' || c > '9') return false;
        // For "90" the value goes from 0 to 9 and then to 90.
        minutes = minutes * 10 + static_cast<std::uint32_t>(c - '0');
      }
      if (minutes > kLongestQuietOption) return false;
      control.quiet_minutes = minutes;
      break;
    }
    default:
      break;
  }
  // Reached only with an accepted value, which is kept as typed beside the number of minutes.
  control.value = std::string(value);
  return true;
}

// What a control option takes, for the line that says its value is wrong.
QString expected_values(const std::string& option) {
  // Expects the bare option name, without a joined value. Any name but these two gets the text for
  // --quiet.
  if (option == "--break-now")
    return translated(QT_TRANSLATE_NOOP("lumora::CommandLine", "micro or rest"));
  if (option == "--mode")
    return translated(QT_TRANSLATE_NOOP("lumora::CommandLine", "preventative or analysis"));
  return translated(QT_TRANSLATE_NOOP("lumora::CommandLine", "minutes from 0 to 1440, or off"));
}

}  // namespace

// Starts after the program's name. With no arguments, or only ones that are passed over, the
// result is a CommandLine as it is by default.
CommandLine parse_command_line(int argc, const char* const* argv) {
  CommandLine line;
  // The option that chose the action (--export-csv or a command), for a second one.
  std::string chosen_by;
  // The first status flag seen, kept to be named if the line turns out to have no --status.
  std::string status_flag;
  bool options_ended = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    // The empty test must come before front(), which an empty view does not allow. A lone "-" is
    // no option, and after "--" nothing is.
    if (options_ended || argument.empty() || argument == "-" || argument.front() != '-') {
      // Passed over only before "--"; after it even an argument with the debug switch is refused.
      if (!options_ended && holds_debug_switch(argument)) continue;
      return wrong(CommandLine::Fault::unexpected_argument, argument);
    }
    // Wins over a valid option before it, so "--quit --help" shows the help, but not over an
    // earlier fault. In "--export-csv --help" it is never seen here, as it has been taken as the
    // file's name.
    if (argument == "--help" || argument == "-h") return answered(CommandLine::Action::help);
    if (argument == "--version") return answered(CommandLine::Action::version);
    if (argument == "--") {
      options_ended = true;
      continue;
    }
    if (is_session_option(argument)) {
      // The session id is skipped unread, so it may look like anything, even an option.
      if (i + 1 >= argc) return wrong(CommandLine::Fault::missing_value, argument);
      ++i;
      continue;
    }
    if (is_status_flag(argument)) {
      // The flag's own field tells whether it was given before.
      if (argument == "--json" ? line.control.json : line.control.watch)
        return wrong(CommandLine::Fault::repeated_option, argument);
      (argument == "--json" ? line.control.json : line.control.watch) = true;
      if (status_flag.empty()) status_flag = std::string(argument);
      continue;
    }
    // "--quiet=30" splits into "--quiet" and "30". Without an equals sign the position is npos,
    // and substr then gives the whole argument as the name.
    const std::size_t equals = argument.find('=');
    const std::string_view name = argument.substr(0, equals);
    const bool joined = equals != std::string_view::npos;
    const ControlOption* control = control_option(name);
    const bool is_export = name == kExportOption;
    if (!is_export && !control) {
      // Asked only once the name is known to be no option, so a file name that holds the debug
      // switch does not make an export be passed over.
      if (holds_debug_switch(argument)) continue;
      return wrong(CommandLine::Fault::unknown_option, argument);
    }
    // Past the check above, control is null only for the export, which is tested first.
    const bool takes_value = is_export || control->takes_value;
    if (joined && !takes_value) return wrong(CommandLine::Fault::unknown_option, argument);
    // A line holds one action: "--show --show" is a repeat and "--show --quit" a conflict. Names
    // are compared without values, so "--quiet 5 --quiet=10" is a repeat as well.
    if (!chosen_by.empty()) {
      if (chosen_by == name) return wrong(CommandLine::Fault::repeated_option, name);
      CommandLine conflict = wrong(CommandLine::Fault::conflicting_options, chosen_by);
      conflict.other = std::string(name);
      return conflict;
    }
    chosen_by = std::string(name);
    // The next argument is taken even if it starts with a dash: "--export-csv -" needs that, and
    // "--quiet --show" is then reported as a wrong value. A joined value starts after the first
    // equals sign and may hold others.
    std::string_view value;
    if (joined) {
      value = argument.substr(equals + 1);
    } else if (takes_value && i + 1 < argc) {
      value = argv[++i];
    }
    // Covers both "--quiet" at the end of the line and "--quiet=".
    if (takes_value && value.empty()) return wrong(CommandLine::Fault::missing_value, name);
    if (is_export) {
      line.action = CommandLine::Action::export_csv;
      line.export_target = std::string(value);
      continue;
    }
    line.action = CommandLine::Action::control;
    line.control.verb = control->verb;
    if (takes_value && !take_control_value(line.control, value)) {
      CommandLine invalid = wrong(CommandLine::Fault::invalid_value, name);
      invalid.other = std::string(value);
      return invalid;
    }
  }
  // Checked only now because "--json --status" is as good as "--status --json".
  const bool status = line.action == CommandLine::Action::control &&
                      line.control.verb == CommandLine::Control::Verb::status;
  if (!status_flag.empty() && !status) return wrong(CommandLine::Fault::needs_status, status_flag);
  return line;
}

// The whole English text is the key for its translation, so changing any line of it loses the
// translation until that is updated too. The limit of 1440 is written out here and must follow
// kLongestQuietOption.
std::string usage_text() {
  return translated(
             QT_TRANSLATE_NOOP(
                 "lumora::CommandLine",
                 "Usage: lumora [--help | --version | --export-csv FILE]\n"
                 "       lumora --status [--json] [--watch] | --break-now micro|rest | --show\n"
                 "       lumora --quiet MINUTES|off | --mode preventative|analysis | --quit\n"
                 "Lumora reminds you to take breaks from the keyboard. Started without an option,\n"
                 "it runs in the background with an icon in the notification area.\n"
                 "\n"
                 "  -h, --help             show this help and exit\n"
                 "      --version          show the version and exit\n"
                 "      --export-csv FILE  write the stored days as CSV to FILE (- for stdout)\n"
                 "\n"
                 "Commands to the Lumora running in this session (over the session bus):\n"
                 "      --status           say what Lumora does and when the next break comes\n"
                 "      --json             with --status: the state as one JSON object\n"
                 "      --watch            with --status: a new JSON line at every change\n"
                 "      --break-now KIND   start a break now: micro or rest\n"
                 "      --quiet MINUTES    hold planned breaks for MINUTES (up to 1440); off ends\n"
                 "                         the quiet\n"
                 "      --mode MODE        switch to preventative or analysis mode\n"
                 "      --show             show the main window\n"
                 "      --quit             end Lumora\n"
                 "\n"
                 "The manual page lumora(1) describes the environment variables, the files and\n"
                 "the signals.\n"))
      .toStdString();
}

std::string wrong_command_line_text(const CommandLine& line) {
  QString what;
  switch (line.fault) {
    case CommandLine::Fault::unknown_option:
      what = translated(QT_TRANSLATE_NOOP("lumora::CommandLine", "unknown option '%1'."))
                 .arg(shown(line.argument));
      break;
    case CommandLine::Fault::unexpected_argument:
      what = translated(QT_TRANSLATE_NOOP("lumora::CommandLine", "unexpected argument '%1'."))
                 .arg(shown(line.argument));
      break;
    case CommandLine::Fault::missing_value:
      // The export gets a sentence of its own, which also tells that "-" stands for standard
      // output.
      what =
          line.argument == kExportOption
              ? translated(QT_TRANSLATE_NOOP("lumora::CommandLine",
                                             "%1 needs a file to write, or - for standard output."))
                    .arg(shown(line.argument))
              : translated(QT_TRANSLATE_NOOP("lumora::CommandLine", "%1 needs a value."))
                    .arg(shown(line.argument));
      break;
    case CommandLine::Fault::repeated_option:
      what = translated(QT_TRANSLATE_NOOP("lumora::CommandLine", "%1 is given more than once."))
                 .arg(shown(line.argument));
      break;
    case CommandLine::Fault::invalid_value:
      // All three texts go in with one arg call, which replaces the markers in a single pass. With
      // one call after another, a typed value holding "%3" would itself be filled in.
      what = translated(QT_TRANSLATE_NOOP("lumora::CommandLine", "%1 does not take '%2' (%3)."))
                 .arg(shown(line.argument), shown(line.other), expected_values(line.argument));
      break;
    case CommandLine::Fault::conflicting_options:
      what = translated(
                 QT_TRANSLATE_NOOP("lumora::CommandLine", "%1 and %2 cannot be given together."))
                 .arg(shown(line.argument), shown(line.other));
      break;
    case CommandLine::Fault::needs_status:
      what = translated(QT_TRANSLATE_NOOP("lumora::CommandLine", "%1 goes with --status."))
                 .arg(shown(line.argument));
      break;
    case CommandLine::Fault::none:
      break;
  }
  // The finished sentence is put in last, so percent signs in what the user typed are not read as
  // markers.
  return translated(QT_TRANSLATE_NOOP("lumora::CommandLine", "lumora: %1 Try 'lumora --help'."))
      .arg(what)
      .toStdString();
}

}  // namespace lumora
