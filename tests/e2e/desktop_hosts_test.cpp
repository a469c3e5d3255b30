// The real program on the desktops people run it on: a StatusNotifierItem host that reads
// the tray menu over DBusMenu (KDE, GNOME's AppIndicator extension and most panels work so),
// a screen reader that reads the windows over AT-SPI, panels of both kinds that start late,
// and a real window manager.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "desktop_session.h"
#include "platform/identity.h"
#include "usage_year.h"
#include "util/clsFunctions.h"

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
DesktopSession::ClockSpec ten_twelve(int rate) {
  return {local_epoch(2011, 2, 7, 10, 12), rate, "", false};
}

TEST(DesktopHosts, AStatusNotifierHostReadsTheMenuOverDBusMenuAndQuitLumoraEndsTheProgram) {
  DesktopSession desk(test_folder("sni"), {TrayHost::kStatusNotifier, true});
  desk.launch(ten_twelve(10));
  std::vector<std::string> menu;
  ASSERT_TRUE(wait_until([&] {
    menu = lines_of(desk.run_script("dbus_menu.py", {}));
    return menu.size() > 1;
  })) << joined(menu)
      << desk.log_text();

  // The items in order, their captions (DBusMenu writes a mnemonic as "_") and states.
  const std::vector<std::string> preventative = {"_Lumora|enabled",
                                                 "-",
                                                 "_Micro Pause Now|enabled",
                                                 "_Rest Break Now|enabled",
                                                 "-",
                                                 "_Configure Messages|enabled",
                                                 "Analysis Mode|enabled",
                                                 "Quiet for 1 hour|enabled",
                                                 "-",
                                                 "_Online Reporting|enabled",
                                                 "-",
                                                 "Quit Lumora|enabled"};
  EXPECT_EQ(std::vector<std::string>(menu.begin() + 1, menu.end()), preventative) << joined(menu);

  // The minute update names the next break in the tooltip (a minute is six seconds here).
  ASSERT_TRUE(wait_until([&] {
    menu = lines_of(desk.run_script("dbus_menu.py", {}));
    return !menu.empty() && menu[0].starts_with("tooltip|Lumora: Micro Pause in ") &&
           menu[0].ends_with(" min (10:30)");
  })) << joined(menu);

  // The host's click on the mode item switches to Analysis mode; the menu it reads then
  // names the other mode and greys the break items.
  desk.run_script("dbus_menu.py", {"--click", "Analysis Mode"});
  const std::vector<std::string> analysis = {"_Lumora|enabled",
                                             "-",
                                             "_Micro Pause Now|disabled",
                                             "_Rest Break Now|disabled",
                                             "-",
                                             "_Configure Messages|disabled",
                                             "Preventative Mode|enabled",
                                             "Quiet for 1 hour|enabled",
                                             "-",
                                             "_Online Reporting|enabled",
                                             "-",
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
  })) << joined(heard)
      << desk.log_text();
  EXPECT_TRUE(has_line(heard, "Minimum of 2 minutes")) << joined(heard);
  // The captions are heard as well, beside their values.
  EXPECT_TRUE(has_line(heard, "Next message ") || has_line(heard, "Next message")) << joined(heard);
  desk.screenshot("screen-reader-next-message");

  // The rest since the last check grows every second: each new value is announced.
  heard = lines_of(desk.run_script("screen_reader.py", {std::to_string(program), "--listen", "3"}));
  EXPECT_TRUE(std::any_of(heard.begin(), heard.end(), [](const std::string& line) {
    return line.rfind("changed|Currently ", 0) == 0;
  })) << joined(heard);
  EXPECT_EQ(desk.terminate(), 0) << desk.log_text();
}

// Where an object of the program is on the screen and what a screen reader hears of it.
struct HeardObject {
  int x = 0, y = 0, width = 0, height = 0;
  std::string name;
  std::string description;
};

std::optional<HeardObject> heard_object(DesktopSession& desk, pid_t program,
                                        const std::string& name) {
  std::stringstream line(desk.run_script("accessible_object.py", {std::to_string(program), name}));
  HeardObject object;
  if (!(line >> object.x >> object.y >> object.width >> object.height)) return std::nullopt;
  line.ignore(1);
  std::getline(line, object.name, '|');
  std::getline(line, object.description);
  return object;
}

TEST(DesktopHosts, AScreenReaderHearsTheFiguresOfTheHistoryDayUnderThePointerAndTheKeys) {
  DesktopSession desk(test_folder("history-reader"), {TrayHost::kXEmbed, true});
  desk.turn_on_screen_reader_support();
  // A stored month of this computer and user, so this start is a later run (window hidden).
  const SystemIdentity identity;
  FunctionServices services;
  services.identity = &identity;
  const clsFunctions functions(services);
  UsageYear month;
  month.today = {2011, 2, 7};
  month.days = 31;
  month.machine = functions.f_machinelogon(1);
  month.user = functions.f_machinelogon(2);
  write_usage_year(desk.database(), month);
  const pid_t program = desk.launch(ten_twelve(1));
  ASSERT_TRUE(wait_until([&] { return desk.tray_icon().has_value(); })) << desk.log_text();
  const WindowInfo icon = *desk.tray_icon();
  desk.click(icon.x + icon.width / 2, icon.y + icon.height / 2);
  ASSERT_TRUE(wait_until([&] { return desk.main_window().has_value(); })) << desk.log_text();
  const WindowInfo window = *desk.main_window();
  desk.click(window.x + 16 + 56, window.y + 13 + 20 + 2 * 38);  // "Keyboard Usage"

  // The link is found and clicked where the screen reader says it is (on its text, at the
  // left of the label).
  std::optional<HeardObject> link;
  ASSERT_TRUE(wait_until([&] {
    return (link = heard_object(desk, program, "History...")).has_value();
  })) << desk.log_text();
  desk.click(link->x + 8, link->y + link->height / 2);
  ASSERT_TRUE(wait_until([&] { return desk.window_named("Lumora History").has_value(); }))
      << desk.log_text();

  // The pointer on the bar of the day over the limit (three days back, of the last 30; the
  // bars leave 40 pixels on the left for the hours and 8 on the right).
  std::optional<HeardObject> bars;
  ASSERT_TRUE(wait_until(
      [&] { return (bars = heard_object(desk, program, "Keyboard usage per day")).has_value(); }));
  const double slot = (bars->width - 48) / 30.0;
  desk.click(bars->x + 40 + static_cast<int>((26 + 0.5) * slot), bars->y + bars->height - 24);
  const std::string busy =
      "Fri 2011-02-04: first active 07:00, last active 16:59, total 10 hours, longest continuous "
      "usage 10 hours, "
      "over the daily limit of 6 hours.";
  std::vector<std::string> heard;
  ASSERT_TRUE(wait_until([&] {
    heard = lines_of(desk.run_script("screen_reader.py", {std::to_string(program)}));
    return has_line(heard, busy);
  })) << joined(heard)
      << desk.log_text();
  EXPECT_EQ(heard_object(desk, program, "Keyboard usage per day")->description, busy);
  desk.screenshot("history-window-screen-reader");

  // The keys move along the days, and the figures follow.
  desk.keys({"Right"});
  ASSERT_TRUE(wait_until([&] {
    heard = lines_of(desk.run_script("screen_reader.py", {std::to_string(program)}));
    return std::any_of(heard.begin(), heard.end(), [](const std::string& line) {
      return line.rfind("Sat 2011-02-05: first active ", 0) == 0;
    });
  })) << joined(heard);
  desk.keys({"End"});
  ASSERT_TRUE(wait_until([&] {
    return heard_object(desk, program, "Keyboard usage per day")
               ->description.rfind("Mon 2011-02-07 (today)", 0) == 0;
  }));
  // A screen reader listening is told of each new day as the keys reach it.
  std::thread typist([&] {
    std::this_thread::sleep_for(1500ms);
    desk.keys({"Left"});
  });
  heard = lines_of(desk.run_script("screen_reader.py", {std::to_string(program), "--listen", "3"}));
  typist.join();
  EXPECT_TRUE(std::any_of(heard.begin(), heard.end(), [](const std::string& line) {
    return line.rfind("changed|Sun 2011-02-06: ", 0) == 0;
  })) << joined(heard);
  EXPECT_EQ(desk.terminate(), 0) << desk.log_text();
}

TEST(DesktopHosts, ANotificationAreaThatStartsAfterTheProgramGetsTheIconAndTheWarningGoes) {
  DesktopSession desk(test_folder("late-tray"), {TrayHost::kNone, true});
  desk.turn_on_screen_reader_support();  // to read the Configure page as the user sees it
  const pid_t program = desk.launch(ten_twelve(1));
  const std::string warning = "No notification area was found, so this window stays open.";
  std::vector<std::string> page;
  ASSERT_TRUE(wait_until([&] {
    page = lines_of(desk.run_script("screen_reader.py", {std::to_string(program)}));
    return has_line(page, warning);
  })) << joined(page)
      << desk.log_text();
  EXPECT_FALSE(desk.tray_icon().has_value());
  desk.screenshot("late-tray-before");

  desk.start_xembed_tray();
  ASSERT_TRUE(wait_until([&] { return desk.tray_icon().has_value(); })) << desk.log_text();
  ASSERT_TRUE(wait_until([&] {
    page = lines_of(desk.run_script("screen_reader.py", {std::to_string(program)}));
    return !page.empty() && !has_line(page, warning);
  })) << joined(page);
  EXPECT_TRUE(has_line(page, "Preventative mode is active.")) << joined(page);
  desk.screenshot("late-tray-after");
  EXPECT_EQ(desk.terminate(), 0) << desk.log_text();
}

TEST(DesktopHosts, AStatusNotifierHostThatStartsAfterTheProgramGetsTheItemAndItsMenu) {
  DesktopSession desk(test_folder("late-sni"), {TrayHost::kNone, true});
  desk.turn_on_screen_reader_support();
  const pid_t program = desk.launch(ten_twelve(1));
  const std::string warning = "No notification area was found, so this window stays open.";
  std::vector<std::string> page;
  ASSERT_TRUE(wait_until([&] {
    page = lines_of(desk.run_script("screen_reader.py", {std::to_string(program)}));
    return has_line(page, warning);
  })) << joined(page)
      << desk.log_text();

  desk.start_status_notifier_host();
  std::vector<std::string> menu;
  ASSERT_TRUE(wait_until([&] {
    menu = lines_of(desk.run_script("dbus_menu.py", {}));
    return menu.size() > 1;
  })) << joined(menu)
      << desk.log_text();
  EXPECT_EQ(menu.back(), "Quit Lumora|enabled") << joined(menu);
  EXPECT_TRUE(has_line(menu, "_Micro Pause Now|enabled")) << joined(menu);
  ASSERT_TRUE(wait_until([&] {
    page = lines_of(desk.run_script("screen_reader.py", {std::to_string(program)}));
    return !page.empty() && !has_line(page, warning);
  })) << joined(page);
  EXPECT_TRUE(has_line(page, "Preventative mode is active.")) << joined(page);
  desk.screenshot("late-sni-host");
  EXPECT_EQ(desk.terminate(), 0) << desk.log_text();
}

TEST(DesktopHosts, UnderARealWindowManagerABreakCannotBeMinimisedAndShowsItsCountdown) {
  DesktopSession desk(test_folder("window-manager"), {TrayHost::kXEmbed, true, true});
  desk.launch(ten_twelve(1));
  ASSERT_TRUE(wait_until([&] { return desk.tray_icon().has_value(); })) << desk.log_text();
  // A Micro Pause from the tray menu: a right click, then the item's mnemonic. The window
  // manager may still be placing the first run's main window, so the right click is tried
  // again until the menu took it.
  std::optional<WindowInfo> window;
  ASSERT_TRUE(wait_until(
      [&] {
        if (!desk.open_tray_menu(3s)) return false;
        desk.menu_keys({"m"});
        return wait_until([&] { return (window = desk.window_named("Micro Pause")).has_value(); },
                          3s);
      },
      30s))
      << desk.log_text();
  const std::string id = std::to_string(window->id);
  const auto properties = [&] { return desk.window_manager_view(window->id); };
  const std::string before = properties();
  EXPECT_EQ(before.find("_NET_WM_ACTION_MINIMIZE"), std::string::npos) << before;
  EXPECT_EQ(before.find("_NET_WM_ACTION_MAXIMIZE"), std::string::npos) << before;
  EXPECT_NE(before.find("_NET_WM_STATE_ABOVE"), std::string::npos) << before;

  // What the window manager's minimise command sends.
  ASSERT_TRUE(xdotool(desk.display(), {"windowminimize", id}));
  std::this_thread::sleep_for(1500ms);
  const std::string after = properties();
  EXPECT_NE(after.find("window state: Normal"), std::string::npos) << after;
  EXPECT_EQ(after.find("_NET_WM_STATE_HIDDEN"), std::string::npos) << after;
  EXPECT_TRUE(desk.window_named("Micro Pause").has_value());
  desk.screenshot("break-window-under-a-window-manager");
  EXPECT_EQ(desk.terminate(), 0) << desk.log_text();
}

}  // namespace
}  // namespace lumora::test
