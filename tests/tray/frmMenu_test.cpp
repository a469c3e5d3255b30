/*
 * Drives a frmMenu against a recorder that stands in for the main window, and checks its menu, its
 * icon and its balloons. The plain fixture joins an engine, the recorder and the menu; the balloon
 * fixture adds a private D-Bus daemon with a fake notification service, so requests and signals
 * cross a real bus. Commands end up in the recorder's list, which tests clear between steps, and
 * bus calls in the fake's vectors. Queued handlers and bus traffic are seen after the event loop
 * has run, so tests wait on a condition before they check results.
 */
#include "tray/frmMenu.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QGuiApplication>
#include <QImage>
#include <QMenu>
#include <QProcess>
#include <QVariantMap>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "private_bus.h"
#include "window_test_world.h"

namespace lumora::test {
namespace {

namespace fs = std::filesystem;

// Stands in for the main window: records what the tray asked of it.
class CommandRecorder final : public TrayCommands {
 public:
  void show_main_window() override { calls.push_back("show_main_window"); }
  void GUI_MicroPauseNow() override { calls.push_back("GUI_MicroPauseNow"); }
  void GUI_RestBreakNow() override { calls.push_back("GUI_RestBreakNow"); }
  void hConfigure_Click() override { calls.push_back("hConfigure_Click"); }
  void toggle_mode() override { calls.push_back("toggle_mode"); }
  void toggle_quiet() override { calls.push_back("toggle_quiet"); }
  void hInternet_Click() override { calls.push_back("hInternet_Click"); }
  void quit_program() override { calls.push_back("quit_program"); }
  void start_announced_break() override { calls.push_back("start_announced_break"); }
  void postpone_announced_break() override { calls.push_back("postpone_announced_break"); }
  QIcon main_window_icon() const override { return icon; }

  std::vector<std::string> calls;
  // Null until a test assigns it, which is how a main window without an icon yet is played.
  QIcon icon;
};

// Runs the event loop until the condition holds or ten seconds have passed.
bool wait_until(const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // The condition is tested ahead of the clock, so one that already holds returns true without
  // running any events, and one that comes true during the last pass still counts.
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  return true;
}

class TrayTest : public ::testing::Test {
 protected:
  clsLumora& engine() { return *world.engine; }

  WindowTestWorld world;
  CommandRecorder owner;
  // Declared last because it is built from the engine and the recorder; members are destroyed in
  // reverse order, so the menu also goes before both of them.
  frmMenu menu{engine(), owner};
};

TEST_F(TrayTest, MenuHoldsTheDesignedItemsInOrder) {
  struct Item {
    const char* name;
    const char* caption;  // nullptr for a separator
  };
  const std::vector<Item> expected = {
      {"popUpMenuLumora", "&Lumora"},
      {"mnuPopUp8", nullptr},
      {"popUpMenuMicroPauseNow", "&Micro Pause Now"},
      {"popUpMenuRestBreakNow", "&Rest Break Now"},
      {"popUpMenu7", nullptr},
      {"popUpMenuLumoraConfigure", "&Configure Messages"},
      {"popUpMenuEnableDisable", "PreventativeAnalysis Mode"},
      {"popUpMenuQuiet", "Quiet for 1 hour"},
      {"popUpMenu9", nullptr},
      {"popUpMenuOnlineReporting", "&Online Reporting"},
      {"popUpMenuQuitSeparator", nullptr},
      {"popUpMenuQuit", "Quit Lumora"},
  };
  const QList<QAction*> actions = menu.popUpMenuRoot->actions();
  // Fatal on purpose: the loop below indexes actions by the positions of expected, and a shorter
  // menu would be read past its end.
  ASSERT_EQ(actions.size(), static_cast<qsizetype>(expected.size()));
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(expected[i].name);
    EXPECT_EQ(actions[i]->objectName().toStdString(), expected[i].name);
    EXPECT_EQ(actions[i]->isSeparator(), expected[i].caption == nullptr);
    if (expected[i].caption) {
      EXPECT_EQ(actions[i]->text().toStdString(), expected[i].caption);
    }
    EXPECT_TRUE(actions[i]->isEnabled());
  }
  EXPECT_EQ(menu.popUpMenuRoot->title(), "Menu");
  EXPECT_EQ(menu.popUpMenuRoot->defaultAction(), menu.popUpMenuLumora);
  // The lookup by object name has to reach the same action as the member pointer, so the item must
  // be a descendant of the menu and carry that name.
  EXPECT_EQ(menu.popUpMenuRoot->findChild<QAction*>("popUpMenuRestBreakNow"),
            menu.popUpMenuRestBreakNow);
}

TEST_F(TrayTest, MenuItemsAskTheMainWindowAndGreyedItemsDoNothing) {
  for (QAction* item :
       {menu.popUpMenuLumora, menu.popUpMenuMicroPauseNow, menu.popUpMenuRestBreakNow,
        menu.popUpMenuQuiet, menu.popUpMenuLumoraConfigure, menu.popUpMenuEnableDisable,
        menu.popUpMenuOnlineReporting, menu.popUpMenuQuit}) {
    item->trigger();
    QCoreApplication::processEvents();  // Online Reporting's handler is queued
  }
  // One entry for each item, in the order triggered above and not in menu order: Quiet comes
  // fourth here but after the mode item in the menu. A handler that ran twice or reached the wrong
  // command would change the list.
  EXPECT_EQ(owner.calls,
            (std::vector<std::string>{"show_main_window", "GUI_MicroPauseNow", "GUI_RestBreakNow",
                                      "toggle_quiet", "hConfigure_Click", "toggle_mode",
                                      "hInternet_Click", "quit_program"}));

  // The lock set of a running break.
  owner.calls.clear();
  for (QAction* item :
       {menu.popUpMenuMicroPauseNow, menu.popUpMenuRestBreakNow, menu.popUpMenuEnableDisable,
        menu.popUpMenuLumora, menu.popUpMenuLumoraConfigure}) {
    item->setEnabled(false);
    item->trigger();
  }
  // Online Reporting, the item with the queued handler, is not among these five, so the list can
  // be checked without running events first.
  EXPECT_TRUE(owner.calls.empty());
}

// What the main window asks of the menu touches exactly its own items, and undoing it
// gives every one of them back.
TEST_F(TrayTest, TheMainWindowsCallsLockExactlyTheirItems) {
  struct Case {
    const char* name;
    std::function<void(bool)> call;  // true: lock
    std::vector<std::string> locked;
  };
  // The three calls do not agree on what true means: two of them take true for "usable", so their
  // lambdas negate lock, while lock_configuration_items takes it as it is.
  const std::vector<Case> cases = {
      {"a break runs",
       [&](bool lock) { menu.set_break_items_enabled(!lock); },
       {"popUpMenuLumora", "popUpMenuMicroPauseNow", "popUpMenuRestBreakNow",
        "popUpMenuLumoraConfigure", "popUpMenuEnableDisable"}},
      {"the configuration dialog is open",
       [&](bool lock) { menu.lock_configuration_items(lock); },
       {"popUpMenuLumora", "popUpMenuLumoraConfigure", "popUpMenuEnableDisable"}},
      {"Analysis mode",
       [&](bool lock) { menu.show_mode(!lock); },
       {"popUpMenuMicroPauseNow", "popUpMenuRestBreakNow", "popUpMenuLumoraConfigure"}},
  };
  // Walks the menu from top to bottom, so the locked lists above must be written in menu order for
  // the vectors to compare equal. Separators are looked at as well and would show up by name if
  // one were disabled.
  const auto disabled_items = [&] {
    std::vector<std::string> names;
    for (const QAction* item : menu.popUpMenuRoot->actions())
      if (!item->isEnabled()) names.push_back(item->objectName().toStdString());
    return names;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.call(true);
    EXPECT_EQ(disabled_items(), c.locked);
    // Unlocking also clears the ground for the next case, which expects nothing but its own items
    // to be disabled.
    c.call(false);
    EXPECT_EQ(disabled_items(), std::vector<std::string>{});
  }
}

TEST_F(TrayTest, TheModeItemNamesTheModeAClickSwitchesTo) {
  // Until show_mode is first called the item carries both mode names run together.
  EXPECT_EQ(menu.popUpMenuEnableDisable->text(), "PreventativeAnalysis Mode");
  // The repeated values matter: an item that merely flipped its text on each call would be right
  // for true and false but wrong for the second false, where "Preventative Mode" has to stay.
  for (const bool preventative : {true, false, false, true, true}) {
    SCOPED_TRACE(preventative ? "Preventative" : "Analysis");
    menu.show_mode(preventative);
    EXPECT_EQ(menu.popUpMenuEnableDisable->text(),
              preventative ? "Analysis Mode" : "Preventative Mode");
  }
}

TEST_F(TrayTest, ClicksOnTheIcon) {
  struct Case {
    QSystemTrayIcon::ActivationReason reason;
    std::vector<std::string> calls;
  };
  for (const Case& c :
       {Case{QSystemTrayIcon::Trigger, {"show_main_window"}},
        Case{QSystemTrayIcon::DoubleClick, {"show_main_window"}},
        Case{QSystemTrayIcon::MiddleClick, {}}, Case{QSystemTrayIcon::Unknown, {}}}) {
    SCOPED_TRACE(static_cast<int>(c.reason));
    owner.calls.clear();
    menu.LM_MouseMove(c.reason);
    EXPECT_EQ(owner.calls, c.calls);
    // None of these reasons may open the popup, whether or not it sends a command.
    EXPECT_FALSE(menu.popUpMenuRoot->isVisible());
  }

  owner.calls.clear();
  // Cleared so that the check below proves that opening the menu sets the default item again, and
  // not that it was left over from construction.
  menu.popUpMenuRoot->setDefaultAction(nullptr);
  menu.LM_MouseMove(QSystemTrayIcon::Context);
  EXPECT_TRUE(menu.popUpMenuRoot->isVisible());
  EXPECT_EQ(menu.popUpMenuRoot->defaultAction(), menu.popUpMenuLumora);
  EXPECT_TRUE(owner.calls.empty());

  // A menu the notification area opened already stays where it is, opened once.
  const QPoint opened_at = menu.popUpMenuRoot->pos();
  // The offset of 40 pixels each way would show in pos() if the menu were placed a second time.
  menu.open_popup_menu(opened_at + QPoint(40, 40));
  EXPECT_EQ(menu.popUpMenuRoot->pos(), opened_at);
  menu.popUpMenuRoot->hide();
}

TEST_F(TrayTest, TheMenuIsHandedToTheTrayIcon) {
  // What a StatusNotifierItem host reads over DBusMenu is the icon's context menu.
  EXPECT_EQ(menu.tray_icon()->contextMenu(), menu.popUpMenuRoot);
}

TEST_F(TrayTest, OnlineReportingOffersTheSignUpWithoutAnAccount) {
  // Values that count as no account: zero, a negative number, nothing, letters, and digits with a
  // letter after them. The last one catches a parser that stops at the first non-digit and would
  // take "12x" for 12.
  for (const char* client : {"0", "-5", "", "abc", "12x"}) {
    SCOPED_TRACE(client);
    owner.calls.clear();
    engine().name_internet = client;
    menu.popUpMenuOnlineReporting->trigger();
    QCoreApplication::processEvents();  // the item's handler is queued
    EXPECT_EQ(owner.calls, std::vector<std::string>{"hInternet_Click"});
  }
}

TEST_F(TrayTest, OnlineReportingOpensTheReportPageWithAnAccount) {
  // The real shell starts whatever xdg-open is first on the path; ours writes down its
  // argument.
  const fs::path bin = world.root / "bin";
  const fs::path opened = world.root / "opened.txt";
  fs::create_directories(bin);
  {
    // The inner block closes the stream, so the script is complete on disk and no longer open for
    // writing when something tries to execute it.
    std::ofstream script(bin / "xdg-open");
    // The script writes to a .part file and then renames it. The test waits for the final name to
    // exist, and the rename makes it appear with its whole content, so a half-written address is
    // never read.
    script << "#!/bin/sh\nprintf '%s' \"$1\" > '" << opened.string() << ".part'\nmv '"
           << opened.string() << ".part' '" << opened.string() << "'\n";
  }
  fs::permissions(bin / "xdg-open", fs::perms::owner_all);
  const std::string old_path = std::getenv("PATH") ? std::getenv("PATH") : "";
  // The script's directory goes in front so that its xdg-open is found first; the old path stays
  // behind it because the script itself needs mv.
  setenv("PATH", (bin.string() + ":" + old_path).c_str(), 1);

  engine().name_internet = "1234";
  engine().web_URL_authenticate = "https://reports.example.org/report.aspx";
  const std::string report = engine().web_URL_report();
  ASSERT_FALSE(report.empty());
  menu.popUpMenuOnlineReporting->trigger();
  QCoreApplication::processEvents();  // the item's handler is queued
  const bool started = wait_until([&] { return fs::exists(opened); });
  // Put back ahead of the check on started, since a failed ASSERT leaves the test at once and
  // later tests in this process would inherit the changed path.
  setenv("PATH", old_path.c_str(), 1);
  ASSERT_TRUE(started);
  std::ifstream in(opened);
  const std::string address((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(address, report);
  // With an account the page is opened directly, so the main window is not asked to offer the
  // sign-up.
  EXPECT_TRUE(owner.calls.empty());
}

TEST(ShellTrayTextTest, CollapsesBlanksTwiceOverAndTrims) {
  struct Case {
    std::string in;
    std::string out;
  };
  // The results fit two passes that each turn a pair of blanks into one, so a run is halved and
  // rounded up twice: 5 blanks become 3 and then 2, and 9 become 5 and then 3. Blanks left at the
  // ends are trimmed, and tabs are not touched.
  for (const Case& c : {Case{"Lumora", "Lumora"}, Case{"  Lumora  ", "Lumora"}, Case{"a  b", "a b"},
                        Case{"a   b", "a b"}, Case{"a    b", "a b"}, Case{"a     b", "a  b"},
                        Case{"a        b", "a  b"}, Case{"a         b", "a   b"}, Case{"    ", ""},
                        Case{"", ""}, Case{"tab\t\there", "tab\t\there"}}) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(frmMenu::ShellTrayText(c.in), c.out);
  }
}

TEST_F(TrayTest, AssignedTextsAreCutCleanedAndShownWithinTheirRoom) {
  std::string long_text;
  for (int i = 0; i < 50; ++i) long_text += "word  ";
  ASSERT_EQ(long_text.size(), 300u);
  // The cut comes before the cleaning. The first 255 of the 300 characters are 42 groups of six
  // (252) plus "wor"; with the double blanks collapsed that leaves 42 * 5 + 3 = 213. Cleaning
  // first would have kept the fiftieth word.
  std::string expected;
  for (int i = 0; i < 42; ++i) expected += "word ";
  expected += "wor";

  menu.ToolTip(long_text);
  EXPECT_EQ(menu.ToolTip(), expected);
  // The menu keeps the 213 characters, while the icon gets the first 127 of them.
  EXPECT_EQ(menu.tray_icon()->toolTip().toStdString(), expected.substr(0, 127));

  menu.BalloonTitle("  Lumora  ");
  EXPECT_EQ(menu.BalloonTitle(), "Lumora");
  menu.BalloonMessage(long_text);
  EXPECT_EQ(menu.BalloonMessage(), expected);

  // Characters, not bytes: a multi-byte letter is never split.
  std::string accents;
  for (int i = 0; i < 300; ++i) accents += "\xC3\xA9";
  menu.BalloonMessage(accents);
  // Each letter takes two bytes in UTF-8, so 255 characters are 510 bytes. A limit counted in
  // bytes would stop at 255 and cut the 128th letter in half.
  EXPECT_EQ(menu.BalloonMessage(), accents.substr(0, 2 * 255));
}

// The two badges as drawn: a filled circle with a darker outline, white marks, and nothing
// past the circle.
TEST_F(TrayTest, TheBadgesAreRoundWithAnOutlineAndWhiteMarks) {
  const struct {
    const char* what;
    int icon;
    QPoint mark;  // inside a white mark
    QPoint fill;  // inside the badge, off the marks
    QColor colour;
  } badges[] = {
      {"idle", frmMenu::kIdleIcon, {13, 12}, {20, 12}, QColor(46, 139, 87)},
      {"break", frmMenu::kBreakIcon, {11, 12}, {16, 12}, QColor(230, 110, 20)},
  };
  for (const auto& badge : badges) {
    SCOPED_TRACE(badge.what);
    // ARGB32 holds colours that are not multiplied by their alpha, so the pixels can be compared
    // with plain colours.
    const QImage image =
        menu.picIcons[badge.icon].pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(image.pixelColor(badge.mark), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(badge.fill), badge.colour);
    // darker(140) divides the colour's brightness by 1.4. The value from rgb() is opaque, so this
    // also checks that the outline is not see-through here.
    EXPECT_EQ(image.pixel(16, 1), badge.colour.darker(140).rgb());  // the top of the outline
    for (const QPoint corner : {QPoint(0, 0), QPoint(31, 0), QPoint(0, 31), QPoint(31, 31)}) {
      EXPECT_EQ(image.pixelColor(corner).alpha(), 0);
    }
    // The edge is smooth: a pixel the circle only partly covers is partly transparent.
    const int edge_alpha = image.pixelColor(16, 0).alpha();
    EXPECT_GT(edge_alpha, 0);
    EXPECT_LT(edge_alpha, 255);
  }
}

TEST_F(TrayTest, IconFollowsTheMainWindow) {
  for (const QIcon& icon : menu.picIcons) {
    ASSERT_FALSE(icon.isNull());
    // value(0) yields an invalid size for an empty list, so an icon without sizes fails the
    // comparison instead of reading out of range.
    EXPECT_EQ(icon.availableSizes().value(0), QSize(32, 32));
  }
  const QImage idle = menu.picIcons[frmMenu::kIdleIcon].pixmap(32, 32).toImage();
  const QImage pause = menu.picIcons[frmMenu::kBreakIcon].pixmap(32, 32).toImage();
  // If the two images were alike, the checks below could not tell which one the tray shows.
  EXPECT_NE(idle, pause);
  // Before the main window has an icon the tray shows the idle image.
  EXPECT_EQ(menu.tray_icon()->icon().pixmap(32, 32).toImage(), idle);
  EXPECT_EQ(menu.tray_icon()->toolTip(), "Lumora");

  owner.icon = menu.picIcons[frmMenu::kBreakIcon];
  menu.ShellTrayModifyIcon();
  // QIcon has no equality operator, so icons are compared through the pixels they render at 32 by
  // 32.
  EXPECT_EQ(menu.tray_icon()->icon().pixmap(32, 32).toImage(), pause);
  owner.icon = menu.picIcons[frmMenu::kIdleIcon];
  menu.ShellTrayModifyIcon();
  EXPECT_EQ(menu.tray_icon()->icon().pixmap(32, 32).toImage(), idle);

  EXPECT_TRUE(menu.tray_icon()->isVisible());
  menu.ShellTrayRemove();
  EXPECT_FALSE(menu.tray_icon()->isVisible());
}

TEST_F(TrayTest, AnIconThatWaitsForANotificationAreaIsMadeWhenOneAppearsWithItsImageAndTip) {
  // A second menu on the same engine and recorder; the fixture's own menu already has its icon.
  frmMenu waiting(engine(), owner, nullptr, frmMenu::IconWhen::when_tray_appears);
  EXPECT_EQ(waiting.tray_icon(), nullptr);
  // While it waits, the changes it would show are kept, and nothing breaks.
  owner.icon = waiting.picIcons[frmMenu::kBreakIcon];
  waiting.ShellTrayModifyIcon();
  waiting.ToolTip("Lumora: Micro Pause at 10:30");
  waiting.BalloonShow();
  // Removing an icon that does not exist yet must not cancel the wait: the attach below still has
  // to make one.
  waiting.ShellTrayRemove();
  EXPECT_EQ(waiting.tray_icon(), nullptr);

  // Called directly, in place of a notification area turning up.
  waiting.ShellTrayAttach();
  ASSERT_NE(waiting.tray_icon(), nullptr);
  EXPECT_EQ(waiting.tray_icon()->toolTip(), "Lumora: Micro Pause at 10:30");
  EXPECT_EQ(waiting.tray_icon()->icon().pixmap(32, 32).toImage(),
            waiting.picIcons[frmMenu::kBreakIcon].pixmap(32, 32).toImage());
  EXPECT_EQ(waiting.tray_icon()->contextMenu(), waiting.popUpMenuRoot);
}

TEST_F(TrayTest, OffscreenHasNoTray) {
  // Elsewhere the answer depends on the desktop the test runs in.
  if (QGuiApplication::platformName() != "offscreen")
    GTEST_SKIP() << "needs the offscreen platform";
  EXPECT_FALSE(frmMenu::available());
}

// --- balloons through org.freedesktop.Notifications on a private bus ---

// The notification service, as a desktop's notification daemon offers it.
class FakeNotifications : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

 public:
  struct Notified {
    QString app_name;
    uint replaces_id;
    QString app_icon;
    QString summary;
    QString body;
    QStringList actions;
    QVariantMap hints;
    int expire_timeout;
  };
  std::vector<Notified> notified;
  // The slots that fill these vectors run in the test's own thread while it processes events, so
  // no lock is needed.
  std::vector<uint> closed;
  // The first new notice gets 41 and the next 42, numbers the tests below spell out.
  uint last_id = 40;

 public slots:
  // Qt derives the D-Bus signature from these C++ types, so changing one of them would make the
  // menu's call miss this slot.
  uint Notify(const QString& app_name, uint replaces_id, const QString& app_icon,
              const QString& summary, const QString& body, const QStringList& actions,
              const QVariantMap& hints, int expire_timeout) {
    notified.push_back(
        {app_name, replaces_id, app_icon, summary, body, actions, hints, expire_timeout});
    // A replacement keeps the id it replaces; a new number is handed out when replaces_id is 0.
    return replaces_id != 0 ? replaces_id : ++last_id;
  }
  // Records the request but sends no NotificationClosed signal; a test that needs one sends it
  // itself.
  void CloseNotification(uint id) { closed.push_back(id); }
  QStringList GetCapabilities() { return {QStringLiteral("body")}; }
};

class BalloonTest : public TrayTest {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can count on a
    // running bus and service.
    ASSERT_FALSE(bus.address.isEmpty()) << "dbus-daemon did not start";
    QDBusConnection service = bus.connect(QStringLiteral("notification-service"));
    ASSERT_TRUE(service.isConnected());
    // The object is registered before the service name is claimed, so a caller that finds the name
    // also finds the object behind it.
    ASSERT_TRUE(service.registerObject(QStringLiteral("/org/freedesktop/Notifications"),
                                       &notifications, QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(service.registerService(QStringLiteral("org.freedesktop.Notifications")));
    // Comes after the service is up, because the next line expects the menu to find it at once.
    menu.set_notification_bus(bus.connect(QStringLiteral("lumora")));
    ASSERT_TRUE(menu.notifications_available());
    menu.BalloonTitle("Lumora");
  }
  // The bus goes before the menu, which must let go of it first.
  void TearDown() override { menu.set_notification_bus(QDBusConnection(QStringLiteral("none"))); }

  // Waits for at least count calls, so a surplus call does not fail here; tests that care check
  // the exact size or list.
  bool notified(std::size_t count) {
    return wait_until([&] { return notifications.notified.size() >= count; });
  }
  bool closed(std::size_t count) {
    return wait_until([&] { return notifications.closed.size() >= count; });
  }

  PrivateBus bus{world.root};
  FakeNotifications notifications;
};

TEST_F(BalloonTest, ShowSendsNotifyAndHideWithdrawsIt) {
  menu.BalloonMessage("Break of 1 minute due in 1 minute.");
  menu.BalloonShow();
  ASSERT_TRUE(notified(1));
  const auto& sent = notifications.notified[0];
  EXPECT_EQ(sent.app_name, "Lumora");
  // Zero asks for a new notice rather than the replacement of an old one.
  EXPECT_EQ(sent.replaces_id, 0u);
  EXPECT_EQ(sent.app_icon, "");
  EXPECT_EQ(sent.summary, "Lumora");
  EXPECT_EQ(sent.body, "Break of 1 minute due in 1 minute.");
  EXPECT_TRUE(sent.actions.isEmpty());
  EXPECT_EQ(sent.expire_timeout, 10000);
  // The id travels back in the reply, after the fake has recorded the call, so it needs a wait of
  // its own.
  ASSERT_TRUE(wait_until([&] { return menu.balloon_notification_id() == 41; }));

  menu.ShellTrayHideBalloonTip();
  ASSERT_TRUE(closed(1));
  EXPECT_EQ(notifications.closed, std::vector<uint>{41});

  // Nothing is left to withdraw; the next balloon is a new one. Calls on one connection
  // arrive in order, so a second close would be seen before the second Notify.
  menu.ShellTrayHideBalloonTip();
  menu.BalloonShow();
  ASSERT_TRUE(notified(2));
  EXPECT_EQ(notifications.notified[1].replaces_id, 0u);
  EXPECT_EQ(notifications.closed.size(), 1u);
}

TEST_F(BalloonTest, HideBeforeTheServiceAnswersStillWithdrawsTheBalloon) {
  menu.BalloonMessage("Break of 1 minute due in 1 minute.");
  menu.BalloonShow();
  // No events have run since BalloonShow, so the fake cannot have answered and the id is still
  // unknown. The withdrawal has to be remembered and sent once 41 arrives.
  menu.ShellTrayHideBalloonTip();
  ASSERT_TRUE(closed(1));
  EXPECT_EQ(notifications.closed, std::vector<uint>{41});
  EXPECT_EQ(menu.balloon_notification_id(), 0u);
}

TEST_F(BalloonTest, NewBalloonReplacesTheOneShowingAndTextsFitTheirRoom) {
  menu.BalloonTitle(std::string(100, 'T'));
  menu.BalloonMessage(std::string(300, 'm'));
  menu.BalloonShow();
  ASSERT_TRUE(notified(1));
  // The second balloon can name the first as the one to replace only when its id is known.
  ASSERT_TRUE(wait_until([&] { return menu.balloon_notification_id() != 0; }));
  menu.BalloonShow();
  ASSERT_TRUE(notified(2));
  // The title is cut from 100 characters to 63 and the message from 300 to 255.
  EXPECT_EQ(notifications.notified[0].summary, QString(63, 'T'));
  EXPECT_EQ(notifications.notified[0].body, QString(255, 'm'));
  EXPECT_EQ(notifications.notified[1].replaces_id, 41u);
}

// A signal of the notification service's interface, sent from one connection.
void send_notification_signal(QDBusConnection& from, const QString& name,
                              const QVariantList& arguments) {
  QDBusMessage signal =
      QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/Notifications"),
                                 QStringLiteral("org.freedesktop.Notifications"), name);
  signal.setArguments(arguments);
  // An ASSERT in this helper returns from the helper alone; the test that called it is marked as
  // failed but goes on.
  ASSERT_TRUE(from.send(signal));
  // A round trip to the bus: what this connection sent before is on its way to every
  // receiver ahead of whatever another connection sends afterwards.
  ASSERT_TRUE(from.interface()->isServiceRegistered(QStringLiteral("org.freedesktop.DBus")));
}

TEST_F(BalloonTest, TheNoticesButtonsReachTheOwnerOnlyFromItsServerForItsIdAndAsOffered) {
  menu.BalloonMessage("Break of 1 minute due in 1 minute.");
  menu.BalloonShow({.start_now = true, .postpone = true});
  ASSERT_TRUE(notified(1));
  // The actions are a flat list of key and label pairs, so two buttons make four strings. The key
  // is what comes back in the signal, and the label is what the user reads.
  EXPECT_EQ(notifications.notified[0].actions,
            (QStringList{"start-now", "Start now", "postpone-5-minutes", "Postpone 5 minutes"}));
  EXPECT_EQ(notifications.notified[0].body, "Break of 1 minute due in 1 minute.");
  ASSERT_TRUE(wait_until([&] { return menu.balloon_notification_id() == 41; }));

  // Constructing by name picks up the connection that SetUp registered, so these signals come from
  // the owner of the service name.
  QDBusConnection service(QStringLiteral("notification-service"));
  QDBusConnection stranger = bus.connect(QStringLiteral("stranger"));
  ASSERT_TRUE(stranger.isConnected());
  struct Forged {
    const char* name;
    QDBusConnection* from;
    uint id;
    const char* key;
  };
  // Each entry is wrong in a single respect, the sender, the id or the key, so each of the three
  // checks is tried separately.
  const Forged forged[] = {
      {"another program on the bus", &stranger, 41, "start-now"},
      {"another notification's id", &service, 7, "start-now"},
      {"a key that was not offered", &service, 41, "default"},
  };
  for (const Forged& f : forged) {
    SCOPED_TRACE(f.name);
    send_notification_signal(*f.from, QStringLiteral("ActionInvoked"),
                             {f.id, QString::fromLatin1(f.key)});
  }
  // The server's own click comes after them all, so once it is seen they were looked at.
  send_notification_signal(service, QStringLiteral("ActionInvoked"),
                           {41u, QStringLiteral("postpone-5-minutes")});
  ASSERT_TRUE(wait_until([&] { return !owner.calls.empty(); }));
  // Exactly one entry also shows that the three forged signals before it had no effect.
  EXPECT_EQ(owner.calls, std::vector<std::string>{"postpone_announced_break"});

  // The fake has not closed the notice, so it is still showing as 41 and its other button must
  // work too.
  owner.calls.clear();
  send_notification_signal(service, QStringLiteral("ActionInvoked"),
                           {41u, QStringLiteral("start-now")});
  ASSERT_TRUE(wait_until([&] { return !owner.calls.empty(); }));
  EXPECT_EQ(owner.calls, std::vector<std::string>{"start_announced_break"});
  // Qt keeps connections by name for the whole process until they are disconnected, and another
  // test uses this name on a bus of its own.
  stranger.disconnectFromBus(QStringLiteral("stranger"));
}

TEST_F(BalloonTest, AButtonNotOfferedOrOfAClosedNoticeDoesNothing) {
  menu.BalloonMessage("Break of 1 minute due in 1 minute.");
  menu.BalloonShow({.start_now = true});
  ASSERT_TRUE(notified(1));
  EXPECT_EQ(notifications.notified[0].actions, (QStringList{"start-now", "Start now"}));
  ASSERT_TRUE(wait_until([&] { return menu.balloon_notification_id() == 41; }));

  QDBusConnection service(QStringLiteral("notification-service"));
  send_notification_signal(service, QStringLiteral("ActionInvoked"),
                           {41u, QStringLiteral("postpone-5-minutes")});
  // Dismissed by the user: a stranger's word for it does not count, the server's does.
  QDBusConnection stranger = bus.connect(QStringLiteral("stranger"));
  send_notification_signal(stranger, QStringLiteral("NotificationClosed"), {41u, 2u});
  send_notification_signal(service, QStringLiteral("NotificationClosed"), {41u, 2u});
  ASSERT_TRUE(wait_until([&] { return menu.balloon_notification_id() == 0; }));
  // The click on the postpone button went out on the service's connection ahead of its close
  // signal. With the close seen, that click has been handled too, and the empty list means it was
  // ignored.
  EXPECT_TRUE(owner.calls.empty());

  // A click that arrives late for the closed notice, then a hide with nothing to withdraw,
  // then the next notice: the late click was looked at before the new notice's id came.
  send_notification_signal(service, QStringLiteral("ActionInvoked"),
                           {41u, QStringLiteral("start-now")});
  menu.ShellTrayHideBalloonTip();
  menu.BalloonShow({.start_now = true});
  ASSERT_TRUE(notified(2));
  EXPECT_EQ(notifications.notified[1].replaces_id, 0u) << "the closed notice is not replaced";
  // The new notice replaced nothing, so the fake gave it the next number. Its reply follows the
  // late click, which makes the check for an empty list below meaningful.
  ASSERT_TRUE(wait_until([&] { return menu.balloon_notification_id() == 42; }));
  EXPECT_TRUE(owner.calls.empty());
  EXPECT_TRUE(notifications.closed.empty()) << "a notice already gone is not withdrawn";
  stranger.disconnectFromBus(QStringLiteral("stranger"));
}

TEST_F(TrayTest, WithoutTheServiceBalloonsGoThroughTheTrayIcon) {
  // A bus on which nobody has claimed the notification service's name.
  PrivateBus empty(world.root);
  ASSERT_FALSE(empty.address.isEmpty());
  menu.set_notification_bus(empty.connect(QStringLiteral("lumora-empty")));
  EXPECT_FALSE(menu.notifications_available());
  menu.BalloonMessage("Break of 1 minute due in 1 minute.");
  menu.BalloonShow();
  menu.ShellTrayHideBalloonTip();
  // Stays 0 because no notice was sent over the bus, so there is no id to withdraw.
  EXPECT_EQ(menu.balloon_notification_id(), 0u);
  // This fixture has no TearDown to do it, and the local bus ends with the test while the menu
  // lives on a little longer.
  menu.set_notification_bus(QDBusConnection(QStringLiteral("none")));
}

}  // namespace
}  // namespace lumora::test

#include "frmMenu_test.moc"
