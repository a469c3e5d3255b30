#include <QCoreApplication>
#include <cstdio>
#include <iostream>

#include "app/command_line.h"
#include "app/control_command.h"
#include "app/history_export.h"
#include "app/modMain.h"
#include "i18n/user_language.h"
#include "lumora_version.h"
#include "platform/folders.h"

// The command line is read before anything starts: a question about Lumora, or a line it does
// not understand, never takes the session's lock, writes a setting or uses up the first run.
int main(int argc, char** argv) {
  const lumora::CommandLine line = lumora::parse_command_line(argc, argv);
  if (line.action == lumora::CommandLine::Action::start) return lumora::Main(argc, argv);
  // The answers are in the user's language; a core application holds the translations and
  // opens no display.
  QCoreApplication app(argc, argv);
  lumora::install_user_translations(app, lumora::program_folder());
  switch (line.action) {
    case lumora::CommandLine::Action::help:
      std::cout << lumora::usage_text() << std::flush;
      return 0;
    case lumora::CommandLine::Action::version:
      std::printf("Lumora %s\n", lumora::kVersionText);
      return 0;
    case lumora::CommandLine::Action::wrong:
      std::cerr << lumora::wrong_command_line_text(line) << std::endl;
      return 2;
    case lumora::CommandLine::Action::export_csv:
      // The export needs no window and no display, and runs beside a running Lumora.
      return lumora::run_export_command(line.export_target, std::cout, std::cerr);
    case lumora::CommandLine::Action::control:
      // Talks to the running program over the session bus: no display, no lock, no start.
      return lumora::run_control_command(line.control, std::cout, std::cerr);
    case lumora::CommandLine::Action::start:
      break;
  }
  return 0;
}
