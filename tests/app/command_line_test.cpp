// What the program makes of its arguments before anything starts, and the lines it answers.
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace lumora::test {
namespace {

using Action = CommandLine::Action;
using Fault = CommandLine::Fault;

// The command line as a failure names it, each argument bracketed so blanks and empty ones show.
std::string shown(const std::vector<std::string>& arguments) {
  // Two rows can differ only by an empty argument, and the brackets keep them apart:
  // {"--export-csv", ""} is shown as "lumora [--export-csv] []", the lone option as "lumora
  // [--export-csv]".
  std::ostringstream line;
  line << "lumora";
  for (const std::string& argument : arguments) line << " [" << argument << "]";
  return line.str();
}

// Runs the real parser on a hand-made argc and argv. The strings and the pointers to them last
// only until this returns, and the tests read the result afterwards, so a CommandLine must own its
// texts and not point into argv.
CommandLine parsed(std::vector<std::string> arguments) {
  // The program's own name takes slot 0 as in a real main, so an empty list of arguments still
  // gives a count of 1. No null pointer closes the array: the parser has to go by the count.
  std::vector<const char*> argv{"lumora"};
  for (const std::string& argument : arguments) argv.push_back(argument.c_str());
  return parse_command_line(static_cast<int>(argv.size()), argv.data());
}

// The rows fix which word wins. Reading goes from the left, so "--help --bogus" is help but
// "--bogus --help" is wrong. A question still beats a good export before it: "--export-csv
// usage.csv --version" is version. After "--" nothing is an option any more, so even "--help" is
// an unexpected argument there.
TEST(CommandLineTest, EachLineIsReadAsOneActionOrOneFault) {
  const struct {
    std::vector<std::string> arguments;
    Action action;
    // The defaults from here on let a row for a good line stop after its action, and such a row
    // still checks that no fault and no name were set.
    Fault fault = Fault::none;
    // The option alone when its value is at fault ("--export-csv=" gives "--export-csv"), but the
    // whole argument when the option is not known in that form ("--help=yes").
    std::string named = "";
    // Filled for an export alone. In "--export-csv a.csv stray" a target has been read before the
    // fault turns up, yet the row expects it empty, so a refused line must not carry a target.
    std::string target = "";
  } cases[] = {
      {{}, Action::start},
      // The debug switch, wherever it stands in an argument.
      {{"fsbe55whxkc"}, Action::start},
      {{"/fsbe55whxkc"}, Action::start},
      {{"-fsbe55whxkc"}, Action::start},
      // How the session manager restarts a program it saved.
      {{"-session", "10d4f3a2b_1234"}, Action::start},
      {{"--session", "10d4f3a2b_1234", "fsbe55whxkc"}, Action::start},
      {{"-session"}, Action::wrong, Fault::missing_value, "-session"},
      {{"--help"}, Action::help},
      {{"-h"}, Action::help},
      {{"--help", "--bogus"}, Action::help},
      {{"--version", "stray"}, Action::version},
      {{"--bogus", "--help"}, Action::wrong, Fault::unknown_option, "--bogus"},
      {{"--export-csv", "usage.csv"}, Action::export_csv, Fault::none, "", "usage.csv"},
      {{"--export-csv=usage.csv"}, Action::export_csv, Fault::none, "", "usage.csv"},
      {{"--export-csv", "-"}, Action::export_csv, Fault::none, "", "-"},
      {{"fsbe55whxkc", "--export-csv", "a b.csv"}, Action::export_csv, Fault::none, "", "a b.csv"},
      {{"--export-csv", "usage.csv", "--version"}, Action::version},
      {{"--export-csv"}, Action::wrong, Fault::missing_value, "--export-csv"},
      {{"--export-csv="}, Action::wrong, Fault::missing_value, "--export-csv"},
      {{"--export-csv", ""}, Action::wrong, Fault::missing_value, "--export-csv"},
      {{"--export-csv", "a.csv", "--export-csv=b.csv"},
       Action::wrong,
       Fault::repeated_option,
       "--export-csv"},
      {{"--export-csv", "a.csv", "stray"}, Action::wrong, Fault::unexpected_argument, "stray"},
      {{"--bogus"}, Action::wrong, Fault::unknown_option, "--bogus"},
      {{"-x"}, Action::wrong, Fault::unknown_option, "-x"},
      {{"-hv"}, Action::wrong, Fault::unknown_option, "-hv"},
      {{"--help=yes"}, Action::wrong, Fault::unknown_option, "--help=yes"},
      {{"--export"}, Action::wrong, Fault::unknown_option, "--export"},
      {{"stray"}, Action::wrong, Fault::unexpected_argument, "stray"},
      {{"-"}, Action::wrong, Fault::unexpected_argument, "-"},
      {{""}, Action::wrong, Fault::unexpected_argument, ""},
      {{"--"}, Action::start},
      {{"--", "--help"}, Action::wrong, Fault::unexpected_argument, "--help"},
      {{"--", "fsbe55whxkc"}, Action::wrong, Fault::unexpected_argument, "fsbe55whxkc"},
  };
  for (const auto& c : cases) {
    // The checks below do not stop the loop, so several rows can fail in one run; this names the
    // row each failure belongs to.
    SCOPED_TRACE(shown(c.arguments));
    const CommandLine result = parsed(c.arguments);
    EXPECT_EQ(result.action, c.action);
    EXPECT_EQ(result.fault, c.fault);
    EXPECT_EQ(result.argument, c.named);
    EXPECT_EQ(result.export_target, c.target);
  }
}

// Covers the options that become Action::control. The rows are filled by position, so a new field
// belongs at the end of the struct; put in the middle, it would shift the values of the rows that
// reach past it.
TEST(CommandLineTest, EachCommandToTheRunningProgramIsReadWithItsValue) {
  using Verb = CommandLine::Control::Verb;
  const struct {
    std::vector<std::string> arguments;
    Action action;
    // Rows for wrong lines repeat this default, and those of the next four fields, only to reach
    // the fault.
    Verb verb = Verb::status;
    // The value as typed. It is what tells "--quiet 0" from "--quiet=off", since both give 0
    // minutes.
    std::string value = "";
    // The range is 0 to 1440, both ends included, so 1441 is refused. 99999999999 does not fit 32
    // bits and must be refused too, not wrapped into some smaller number.
    std::uint32_t minutes = 0;
    bool json = false;
    bool watch = false;
    Fault fault = Fault::none;
    std::string named = "";
    // The second half of a fault that needs two texts: the refused value ("--quiet 1441" gives
    // "--quiet" and "1441") or the later of two options that clash ("--show --quit" gives "--show"
    // and "--quit"). Other faults leave it empty.
    std::string other = "";
  } cases[] = {
      {{"--status"}, Action::control},
      {{"--status", "--json"}, Action::control, Verb::status, "", 0, true},
      {{"--watch", "--status"}, Action::control, Verb::status, "", 0, false, true},
      {{"--status", "--json", "--watch"}, Action::control, Verb::status, "", 0, true, true},
      {{"--break-now", "micro"}, Action::control, Verb::break_now, "micro"},
      {{"--break-now=rest"}, Action::control, Verb::break_now, "rest"},
      {{"--quiet", "60"}, Action::control, Verb::quiet, "60", 60},
      {{"--quiet", "1440"}, Action::control, Verb::quiet, "1440", 1440},
      {{"--quiet", "0"}, Action::control, Verb::quiet, "0", 0},
      {{"--quiet=off"}, Action::control, Verb::quiet, "off", 0},
      {{"--mode", "analysis"}, Action::control, Verb::mode, "analysis"},
      {{"--mode", "preventative", "fsbe55whxkc"}, Action::control, Verb::mode, "preventative"},
      {{"--show"}, Action::control, Verb::show},
      {{"--quit"}, Action::control, Verb::quit},
      {{"--quit", "--help"}, Action::help},
      // Wrong values and wrong combinations.
      {{"--break-now", "Micro"},
       Action::wrong,
       Verb::status,
       "",
       0,
       false,
       false,
       Fault::invalid_value,
       "--break-now",
       "Micro"},
      {{"--quiet", "1441"},
       Action::wrong,
       Verb::status,
       "",
       0,
       false,
       false,
       Fault::invalid_value,
       "--quiet",
       "1441"},
      {{"--quiet", "99999999999"},
       Action::wrong,
       Verb::status,
       "",
       0,
       false,
       false,
       Fault::invalid_value,
       "--quiet",
       "99999999999"},
      {{"--quiet", "-5"},
       Action::wrong,
       Verb::status,
       "",
       0,
       false,
       false,
       Fault::invalid_value,
       "--quiet",
       "-5"},
      {{"--quiet", "1h"},
       Action::wrong,
       Verb::status,
       "",
       0,
       false,
       false,
       Fault::invalid_value,
       "--quiet",
       "1h"},
      {{"--mode"},
       Action::wrong,
       Verb::status,
       "",
       0,
       false,
       false,
       Fault::missing_value,
       "--mode"},
      {{"--mode="},
       Action::wrong,
       Verb::status,
       "",
       0,
       false,
       false,
       Fault::missing_value,
       "--mode"},
      {{"--show=now"},
       Action::wrong,
       Verb::status,
       "",
       0,
       false,
       false,
       Fault::unknown_option,
       "--show=now"},
      {{"--show", "--show"},
       Action::wrong,
       Verb::status,
       "",
       0,
       false,
       false,
       Fault::repeated_option,
       "--show"},
      {{"--show", "--quit"},
       Action::wrong,
       Verb::status,
       "",
       0,
       false,
       false,
       Fault::conflicting_options,
       "--show",
       "--quit"},
      {{"--export-csv", "a.csv", "--status"},
       Action::wrong,
       Verb::status,
       "",
       0,
       false,
       false,
       Fault::conflicting_options,
       "--export-csv",
       "--status"},
      {{"--json"}, Action::wrong, Verb::status, "", 0, false, false, Fault::needs_status, "--json"},
      {{"--quit", "--watch"},
       Action::wrong,
       Verb::status,
       "",
       0,
       false,
       false,
       Fault::needs_status,
       "--watch"},
      {{"--status", "--json", "--json"},
       Action::wrong,
       Verb::status,
       "",
       0,
       false,
       false,
       Fault::repeated_option,
       "--json"},
      {{"--status", "stray"},
       Action::wrong,
       Verb::status,
       "",
       0,
       false,
       false,
       Fault::unexpected_argument,
       "stray"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(shown(c.arguments));
    const CommandLine result = parsed(c.arguments);
    EXPECT_EQ(result.action, c.action);
    EXPECT_EQ(result.fault, c.fault);
    EXPECT_EQ(result.argument, c.named);
    EXPECT_EQ(result.other, c.other);
    // What control holds is checked for control lines only, so the filler in the wrong rows and
    // the defaults in the help row promise nothing about it.
    if (c.action != Action::control) continue;
    EXPECT_EQ(result.control.verb, c.verb);
    EXPECT_EQ(result.control.value, c.value);
    // Checked for the other verbs as well, where it must stay 0.
    EXPECT_EQ(result.control.quiet_minutes, c.minutes);
    EXPECT_EQ(result.control.json, c.json);
    EXPECT_EQ(result.control.watch, c.watch);
  }
}

// Whole texts are compared, so a change of wording has to be made here and, for the unknown option
// and the stray argument, in command_line_program_test.cpp too. The text has no line end of its
// own; the program's standard error shows one after it.
TEST(CommandLineTest, AWrongLineIsOneLineThatNamesItAndPointsAtTheHelp) {
  const struct {
    std::vector<std::string> arguments;
    std::string text;
  } cases[] = {
      {{"--bogus"}, "lumora: unknown option '--bogus'. Try 'lumora --help'."},
      {{"stray"}, "lumora: unexpected argument 'stray'. Try 'lumora --help'."},
      {{"--export-csv"},
       "lumora: --export-csv needs a file to write, or - for standard output. Try 'lumora "
       "--help'."},
      {{"-session"}, "lumora: -session needs a value. Try 'lumora --help'."},
      {{"--export-csv=a", "--export-csv=b"},
       "lumora: --export-csv is given more than once. Try 'lumora --help'."},
      // Control characters never break the line or reach the terminal.
      {{"two\nlines\x1b[31m"},
       "lumora: unexpected argument 'two?lines?[31m'. Try 'lumora --help'."},
      // A placeholder in the argument stays as it was.
      {{"--%1%2"}, "lumora: unknown option '--%1%2'. Try 'lumora --help'."},
      {{"--break-now", "long"},
       "lumora: --break-now does not take 'long' (micro or rest). Try 'lumora --help'."},
      {{"--mode", "fast"},
       "lumora: --mode does not take 'fast' (preventative or analysis). Try 'lumora --help'."},
      {{"--quiet", "2000"},
       "lumora: --quiet does not take '2000' (minutes from 0 to 1440, or off). Try 'lumora "
       "--help'."},
      {{"--show", "--quit"},
       "lumora: --show and --quit cannot be given together. Try 'lumora --help'."},
      {{"--watch"}, "lumora: --watch goes with --status. Try 'lumora --help'."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // The text is built from the parsed result alone, so the fault, the argument and the other
    // text must carry all that the message names.
    EXPECT_EQ(wrong_command_line_text(parsed(c.arguments)), c.text);
  }
}

TEST(CommandLineTest, TheUsageNamesEveryOptionOnALineOfItsOwn) {
  const std::string usage = usage_text();
  // A search backwards from position 0 can match only at the very start, so this asks whether the
  // usage begins with these words.
  EXPECT_EQ(usage.rfind("Usage: lumora", 0), 0u) << usage;
  // The line break and the indent tie each option to the start of a line, and the closing blank
  // keeps a longer name from passing for it. The list is kept by hand: a new option is checked
  // only once it is added here.
  for (const char* line :
       {"\n  -h, --help ", "\n      --version ", "\n      --export-csv FILE ", "\n      --status ",
        "\n      --json ", "\n      --watch ", "\n      --break-now KIND ",
        "\n      --quiet MINUTES ", "\n      --mode MODE ", "\n      --show ", "\n      --quit "}) {
    EXPECT_NE(usage.find(line), std::string::npos) << line << "\n" << usage;
  }
  std::istringstream lines(usage);
  // std::getline drops the line break, so the 80 counts the text of the line alone.
  for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 80u) << line;
  // The loop above reads a last line with or without its line break, so the closing one needs a
  // check of its own.
  EXPECT_EQ(usage.back(), '\n');
}

}  // namespace
}  // namespace lumora::test
