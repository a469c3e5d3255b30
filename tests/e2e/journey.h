#pragma once

// What the journeys share: a desktop per test, settings written before the first start, and a
// user who types while no break window shows and rests while one does.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "desktop_session.h"

namespace lumora::test {

// The switch on the command line that turns debug mode on: the main window's title shows the
// program's clock and the log lines go to tbl_debug with their time.
inline const std::string kDebugSwitch = "fsbe55whxkc";

// A break window as the user saw it: its type and the minute of the day it appeared in.
struct BreakSeen {
  std::string type;
  int minute = -1;
};

class Journey : public ::testing::Test {
 protected:
  void SetUp() override;

  // Writes settings into the user's hive before the first start.
  void write_settings(const std::map<std::string, std::string>& values);
  // The program's minute of the day: the main window's clock when it shows one, else worked
  // out from the real clock.
  int program_minute();
  // Types (when `typing`) except while a break window shows, watching for break windows,
  // until `done` holds or `limit` passes; false when the limit passed.
  bool drive(const std::function<bool()>& done, bool typing, std::chrono::milliseconds limit = 90s);
  // Drives until the program's minute of the day reaches `minute`.
  bool drive_to_minute(int minute, bool typing, std::chrono::milliseconds limit = 90s);
  std::optional<WindowInfo> break_window();
  // The log lines in tbl_debug that start with `prefix`, with their time ("hh:mm:ss").
  std::vector<std::pair<std::string, std::string>> debug_lines(const std::string& prefix);

  std::unique_ptr<DesktopSession> desk_;
  // The main window's title follows the clock only in Preventative mode.
  bool title_shows_clock_ = true;
  std::vector<BreakSeen> breaks_seen_;
  bool break_showing_ = false;
};

}  // namespace lumora::test
