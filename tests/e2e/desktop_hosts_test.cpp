// The real program on the desktops people run it on: a StatusNotifierItem host that reads
// the tray menu over DBusMenu (KDE, GNOME's AppIndicator extension and most panels work so),
// and a screen reader that reads the main window over AT-SPI.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "desktop_session.h"

namespace lumora::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::stringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

bool has_line(const std::vector<std::string>& lines, const std::string& wanted) {
  return std::find(lines.begin(), lines.end(), wanted) != lines.end();
}

std::string joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

fs::path test_folder(const std::string& name) {
  const char* root = std::getenv("LUMORA_TEST_ROOT");
  return fs::path(root ? root : "/tmp") / name;
}

// 10:12 on a Monday: on the default 21-minute grid, with the first quarter hour after the
// start kept clear, the next break is the Micro Pause at 10:30.
DesktopSession::ClockSpec ten_twelve(int rate) { return {local_epoch(2011, 2, 7, 10, 12), rate, "", false}; }

TEST(DesktopHosts, AStatusNotifierHostReadsTheMenuOverDBusMenuAndQuitLumoraEndsTheProgram) {
  DesktopSession desk(test_folder("sni"), {TrayHost::kStatusNotifier, true});
  desk.launch(ten_twelve(10));
  std::vector<std::string> menu;
  ASSERT_TRUE(wait_until([&] {
    menu = lines_of(desk.run_script("dbus_menu.py", {}));
    return menu.size() > 1;
  })) << joined(menu) << desk.log_text();

  // The items in order, their captions (DBusMenu writes a mnemonic as "_") and states.
  const std::vector<std::string> preventative = {
      "_Lumora|enabled",          "-", "_Micro Pause Now|enabled", "_Rest Break Now|enabled", "-",
      "_Configure Messages|enabled", "Analysis Mode|enabled", "-", "_Online Reporting|enabled", "-",
      "Quit Lumora|enabled"};
  EXPECT_EQ(std::vector<std::string>(menu.begin() + 1, menu.end()), preventative) << joined(menu);

  // The minute update names the next break in the tooltip (a minute is six seconds here).
  ASSERT_TRUE(wait_until([&] {
    menu = lines_of(desk.run_script("dbus_menu.py", {}));
    return !menu.empty() && menu[0] == "tooltip|Lumora: Micro Pause at 10:30";
  })) << joined(menu);

  // The host's click on the mode item switches to Analysis mode; the menu it reads then
  // names the other mode and greys the break items.
  desk.run_script("dbus_menu.py", {"--click", "Analysis Mode"});
  const std::vector<std::string> analysis = {
      "_Lumora|enabled",           "-", "_Micro Pause Now|disabled", "_Rest Break Now|disabled", "-",
      "_Configure Messages|disabled", "Preventative Mode|enabled", "-", "_Online Reporting|enabled", "-",
      "Quit Lumora|enabled"};
  ASSERT_TRUE(wait_until([&] {
    menu = lines_of(desk.run_script("dbus_menu.py", {}));
    return menu.size() > 1 && std::vector<std::string>(menu.begin() + 1, menu.end()) == analysis;
  })) << joined(menu);
  EXPECT_EQ(desk.stored_value("Configuration", "breaks_enabled"), "False");

  // The user quits from the host's own menu: a right click on the icon at the left end of
  // the panel, then the last item. The first run's main window is moved off the panel first.
  const std::optional<WindowInfo> window = desk.main_window();
  ASSERT_TRUE(window.has_value());
  ASSERT_TRUE(xdotool(desk.display(), {"windowmove", std::to_string(window->id), "40", "120"}));
  desk.click(15, 15, 3);
  std::this_thread::sleep_for(800ms);
  desk.screenshot("sni-host-menu");
  desk.keys({"Up", "Return"});
  EXPECT_EQ(desk.wait_for_exit(15s), 0) << desk.log_text();
  const std::vector<DayRow> rows = desk.day_rows();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].year * 10000 + rows[0].month * 100 + rows[0].day, 20110207);
}

TEST(DesktopHosts, AScreenReaderHearsTheNextBreakAndTheBreakThatWouldAvoidIt) {
  DesktopSession desk(test_folder("screen-reader"), {TrayHost::kXEmbed, true});
  desk.turn_on_screen_reader_support();
  const pid_t program = desk.launch(ten_twelve(1));
  ASSERT_TRUE(wait_until([&] { return desk.main_window().has_value(); })) << desk.log_text();
  // The Next Message page, chosen from the page bar as a user would.
  const WindowInfo window = *desk.main_window();
  desk.click(window.x + 16 + 56, window.y + 13 + 20 + 1 * 38);

  std::vector<std::string> heard;
  ASSERT_TRUE(wait_until([&] {
    heard = lines_of(desk.run_script("screen_reader.py", {std::to_string(program)}));
    return has_line(heard, "Micro Pause of 1 minute at 10:30");
  })) << joined(heard) << desk.log_text();
  EXPECT_TRUE(has_line(heard, "Minimum of 2 minutes")) << joined(heard);
  // The captions are heard as well, beside their values.
  EXPECT_TRUE(has_line(heard, "Next message ") || has_line(heard, "Next message")) << joined(heard);
  desk.screenshot("screen-reader-next-message");

  // The rest since the last check grows every second: each new value is announced.
  heard = lines_of(desk.run_script("screen_reader.py", {std::to_string(program), "--listen", "3"}));
  EXPECT_TRUE(std::any_of(heard.begin(), heard.end(),
                          [](const std::string& line) { return line.rfind("changed|Currently ", 0) == 0; }))
      << joined(heard);
  EXPECT_EQ(desk.terminate(), 0) << desk.log_text();
}

}  // namespace
}  // namespace lumora::test
