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

CommandLine parsed(std::vector<std::string> arguments) {
  std::vector<const char*> argv{"lumora"};
  for (const std::string& argument : arguments) argv.push_back(argument.c_str());
  return parse_command_line(static_cast<int>(argv.size()), argv.data());
}

TEST(CommandLineTest, EachLineIsReadAsOneActionOrOneFault) {
  const struct {
    std::vector<std::string> arguments;
    Action action;
    Fault fault = Fault::none;
    std::string named = "";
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
    std::ostringstream line;
    for (const std::string& argument : c.arguments) line << " [" << argument << "]";
    SCOPED_TRACE("lumora" + line.str());
    const CommandLine result = parsed(c.arguments);
    EXPECT_EQ(result.action, c.action);
    EXPECT_EQ(result.fault, c.fault);
    EXPECT_EQ(result.argument, c.named);
    EXPECT_EQ(result.export_target, c.target);
  }
}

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
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(wrong_command_line_text(parsed(c.arguments)), c.text);
  }
}

TEST(CommandLineTest, TheUsageNamesEveryOptionOnALineOfItsOwn) {
  const std::string usage = usage_text();
  EXPECT_EQ(usage.rfind("Usage: lumora", 0), 0u) << usage;
  for (const char* line : {"\n  -h, --help ", "\n      --version ", "\n      --export-csv FILE "}) {
    EXPECT_NE(usage.find(line), std::string::npos) << line << "\n" << usage;
  }
  std::istringstream lines(usage);
  for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 80u) << line;
  EXPECT_EQ(usage.back(), '\n');
}

}  // namespace
}  // namespace lumora::test
