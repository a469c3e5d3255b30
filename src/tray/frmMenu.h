#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QIcon>
#include <QObject>
#include <QPoint>
#include <QSystemTrayIcon>
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/clsLumora.h"

class QAction;
class QMenu;

namespace lumora {

// What the tray asks of the main window.
class TrayCommands {
 public:
  virtual ~TrayCommands() = default;
  // Sets the main window's state to normal, brings it to the front and shows it.
  virtual void show_main_window() = 0;
  virtual void GUI_MicroPauseNow() = 0;
  virtual void GUI_RestBreakNow() = 0;
  // Opens the configuration dialog.
  virtual void hConfigure_Click() = 0;
  // Switches the mode: GUI_BreaksEnableDisable(not breaks_enabled).
  virtual void toggle_mode() = 0;
  // Starts Lumora's own quiet hour, or ends the one that runs.
  virtual void toggle_quiet() = 0;
  // The online-reporting sign-up dialogue.
  virtual void hInternet_Click() = 0;
  // Ends the program by the orderly shutdown, as SIGTERM does.
  virtual void quit_program() = 0;
  // The buttons of the notice that announces a break: "Start now" and "Postpone 5 minutes".
  virtual void start_announced_break() = 0;
  virtual void postpone_announced_break() = 0;
  // The main window's current icon; the tray icon always shows it.
  virtual QIcon main_window_icon() const = 0;
};

// The buttons a balloon of the notification service offers (the tray icon's own balloon has
// none); a click reaches the owner's start_announced_break or postpone_announced_break.
struct BalloonActions {
  bool start_now = false;
  bool postpone = false;
};

// The hidden owner of the notification-area icon, its tooltip, its balloon tips and its
// popup menu. Creating it adds the icon; destroying it removes it.
class frmMenu : public QObject {
  Q_OBJECT

 public:
  // Image indexes of picIcons.
  static constexpr int kIdleIcon = 0;
  static constexpr int kBreakIcon = 1;
  // Characters kept of an assigned text, and the room of each field on the icon.
  static constexpr int kAssignedTextLimit = 255;
  static constexpr int kToolTipLimit = 127;
  static constexpr int kBalloonMessageLimit = 255;
  static constexpr int kBalloonTitleLimit = 63;
  // How long a balloon stays, milliseconds.
  static constexpr int kBalloonTimeoutMs = 10000;

  // When the icon is made: at once, or (with no notification area yet) by ShellTrayAttach
  // once one appears.
  enum class IconWhen { now, when_tray_appears };

  // Takes the owner's current icon and adds the tray icon with the tooltip "Lumora".
  // Both objects must outlive the menu.
  frmMenu(clsLumora& oUser, TrayCommands& owner, QObject* parent = nullptr,
          IconWhen icon_when = IconWhen::now);
  // Removes the tray icon.
  ~frmMenu() override;

  // Whether the desktop has a notification area to show the icon in: a StatusNotifierItem
  // host on the session bus or an XEmbed tray. Asking leaves Qt's own tray check untouched.
  static bool available();

  // Handles a click on the icon: a left click or a double click shows the main window,
  // a right click opens the popup menu at the mouse position; anything else is ignored.
  void LM_MouseMove(QSystemTrayIcon::ActivationReason reason);
  // Removes the icon from the notification area.
  void ShellTrayRemove();
  // Adds the icon again, with its current image and tooltip, to a notification area that
  // appeared after the program started.
  void ShellTrayAttach();
  // The icon takes the main window's current icon.
  void ShellTrayModifyIcon();
  // Withdraws the balloon tip that is showing, if it can be withdrawn.
  void ShellTrayHideBalloonTip();

  // The texts: an assignment keeps the first 255 characters, cleaned by ShellTrayText.
  void BalloonTitle(const std::string& text);
  const std::string& BalloonTitle() const { return balloon_title_; }
  void BalloonMessage(const std::string& text);
  const std::string& BalloonMessage() const { return balloon_message_; }
  // Shows the stored title and message as a balloon tip for 10 seconds; true when it went to
  // the notification service (which may still refuse it), false through the tray icon.
  bool BalloonShow(BalloonActions actions = {});
  // Assigning also updates the icon's tooltip at once (at most 127 characters shown).
  void ToolTip(const std::string& text);
  const std::string& ToolTip() const { return tool_tip_; }

  // Collapses pairs of blanks twice over and trims blanks at both ends.
  static std::string ShellTrayText(const std::string& text);

  // The idle (0) and break (1) images, 32 x 32 pixels.
  std::array<QIcon, 2> picIcons;

  // --- the popup menu (objectName = the member's name) ---
  QMenu* popUpMenuRoot = nullptr;
  QAction* popUpMenuLumora = nullptr;
  QAction* mnuPopUp8 = nullptr;
  QAction* popUpMenuMicroPauseNow = nullptr;
  QAction* popUpMenuRestBreakNow = nullptr;
  QAction* popUpMenu7 = nullptr;
  QAction* popUpMenuLumoraConfigure = nullptr;
  QAction* popUpMenuEnableDisable = nullptr;
  QAction* popUpMenuQuiet = nullptr;  // checkable, ticked while the quiet hour runs
  QAction* popUpMenu9 = nullptr;
  QAction* popUpMenuOnlineReporting = nullptr;
  QAction* popUpMenuQuitSeparator = nullptr;
  QAction* popUpMenuQuit = nullptr;

  // The menu's click handlers.
  void popUpMenuLumora_Click();
  void popUpMenuMicroPauseNow_Click();
  void popUpMenuRestBreakNow_Click();
  void popUpMenuQuiet_Click();
  void popUpMenuLumoraConfigure_Click();
  void popUpMenuEnableDisable_Click();
  // Without an account (name_internet 0 or less, or not a number) the sign-up
  // dialogue; with one, the report page in the browser.
  void popUpMenuOnlineReporting_Click();
  void popUpMenuQuit_Click();

  // Ticks the quiet item while Lumora's own quiet time runs.
  void show_quiet(bool quiet);

  // --- what the main window asks of the menu ---
  // The mode item names the mode a click switches to ("Analysis Mode" while Preventative
  // mode runs), and the items that ask for a break or open the configuration dialog are
  // offered only in Preventative mode.
  void show_mode(bool preventative);
  // The lock set of a running break: the break items, the mode item, "&Lumora" and
  // "&Configure Messages".
  void set_break_items_enabled(bool enabled);
  // What an open configuration dialog locks: the mode item, "&Lumora" and
  // "&Configure Messages".
  void lock_configuration_items(bool locked);

  // Opens the popup menu at a screen position, with "&Lumora" as its default item, unless
  // the notification area has opened it already.
  void open_popup_menu(const QPoint& position);

  // The bus on which balloons go to org.freedesktop.Notifications; the session bus
  // unless set.
  void set_notification_bus(const QDBusConnection& bus);
  // Whether balloons currently go through the notification service (else through the
  // tray icon itself).
  bool notifications_available() const;
  // The notification id of the balloon last shown through the service; 0 for none (or
  // once the service has closed it).
  std::uint32_t balloon_notification_id() const { return notification_id_; }
  // The action keys sent with a balloon, and their captions.
  static constexpr const char* kStartNowAction = "start-now";
  static constexpr const char* kPostponeAction = "postpone-5-minutes";

  // Null while the icon waits for a notification area.
  QSystemTrayIcon* tray_icon() const { return tray_icon_; }

 private:
  void ShellTrayAdd();
  bool ShellTrayShowBalloonTip(BalloonActions actions);
  void ShellTrayModifyTip();
  void build_menu();
  void notify(const QString& title, const QString& message, BalloonActions actions);
  void close_notification(std::uint32_t id);
  QDBusConnection notification_bus() const;
  // Listens to the service's ActionInvoked and NotificationClosed on the bus balloons go to.
  void listen_to_notifications();
  void stop_listening_to_notifications();

 private slots:
  // The signals of the notification service; only those from the server that gave our
  // balloon its id, for that id, are taken.
  void notification_action_invoked(uint id, const QString& action_key, const QDBusMessage& message);
  void notification_closed(uint id, uint reason, const QDBusMessage& message);

 private:
  bool from_our_notification(uint id, const QDBusMessage& message) const;

  clsLumora& oUser_;
  TrayCommands& owner_;
  QSystemTrayIcon* tray_icon_ = nullptr;
  std::string balloon_title_;
  std::string balloon_message_;
  std::string tool_tip_;
  std::optional<QDBusConnection> bus_;
  std::uint32_t notification_id_ = 0;
  QString notification_server_;          // unique bus name of the server that gave the id
  BalloonActions shown_actions_;         // the buttons of the balloon with that id
  std::optional<QString> listening_on_;  // the connection the signals are taken from
  int pending_notifies_ = 0;             // Notify calls still waiting for their id
  bool close_when_notified_ = false;     // a hide came while a Notify was pending
};

}  // namespace lumora
