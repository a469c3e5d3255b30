#include "tray/frmMenu.h"

#include <QAction>
#include <QCursor>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QMenu>
#include <iostream>

#include "tray/tray_host.h"
#include "tray/tray_icons.h"
#include "util/numeric.h"

namespace lumora {

namespace {

const QString kNotificationsService = QStringLiteral("org.freedesktop.Notifications");
const QString kNotificationsPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kNotificationsInterface = QStringLiteral("org.freedesktop.Notifications");
constexpr const char* kProgramName = "Lumora";

bool is_continuation_byte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The first `limit` characters (UTF-8 code points) of a text.
std::string first_characters(const std::string& text, int limit) {
  int count = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (is_continuation_byte(text[i])) continue;
    if (count == limit) return text.substr(0, i);
    ++count;
  }
  return text;
}

std::string replace_double_blanks(const std::string& text) {
  std::string result;
  result.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    result += text[i];
    if (text[i] == ' ' && i + 1 < text.size() && text[i + 1] == ' ') ++i;
  }
  return result;
}

std::string trim_blanks(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string assigned_text(const std::string& text) {
  return frmMenu::ShellTrayText(first_characters(text, frmMenu::kAssignedTextLimit));
}

QString field_text(const std::string& text, int capacity) {
  return QString::fromStdString(first_characters(text, capacity));
}

QAction* add_item(QMenu* menu, const char* name, const QString& caption) {
  QAction* action = menu->addAction(caption);
  action->setObjectName(QString::fromUtf8(name));
  return action;
}

QAction* add_separator(QMenu* menu, const char* name) {
  QAction* action = menu->addSeparator();
  action->setObjectName(QString::fromUtf8(name));
  return action;
}

}  // namespace

frmMenu::frmMenu(clsLumora& oUser, TrayCommands& owner, QObject* parent, IconWhen icon_when)
    : QObject(parent), oUser_(oUser), owner_(owner) {
  setObjectName(QStringLiteral("frmMenu"));
  picIcons = {draw_idle_icon(), draw_break_icon()};
  build_menu();
  if (icon_when == IconWhen::now) ShellTrayAdd();
}

frmMenu::~frmMenu() {
  stop_listening_to_notifications();
  ShellTrayRemove();
  // The icon goes before its menu, so it never exports a menu that is being destroyed.
  delete tray_icon_;
  tray_icon_ = nullptr;
  delete popUpMenuRoot;
}

bool frmMenu::available() {
  // Not QSystemTrayIcon::isSystemTrayAvailable(): Qt keeps its first answer about a
  // StatusNotifierItem host for the whole run, so asking before a host is up would hide
  // the icon from a panel that starts later.
  return status_notifier_host_registered(QDBusConnection::sessionBus()) || xembed_tray_present();
}

void frmMenu::build_menu() {
  popUpMenuRoot = new QMenu(QStringLiteral("Menu"));
  popUpMenuRoot->setObjectName(QStringLiteral("popUpMenuRoot"));
  popUpMenuLumora = add_item(popUpMenuRoot, "popUpMenuLumora", QStringLiteral("&Lumora"));
  mnuPopUp8 = add_separator(popUpMenuRoot, "mnuPopUp8");
  popUpMenuMicroPauseNow =
      add_item(popUpMenuRoot, "popUpMenuMicroPauseNow", tr("&Micro Pause Now"));
  popUpMenuRestBreakNow = add_item(popUpMenuRoot, "popUpMenuRestBreakNow", tr("&Rest Break Now"));
  popUpMenu7 = add_separator(popUpMenuRoot, "popUpMenu7");
  popUpMenuLumoraConfigure =
      add_item(popUpMenuRoot, "popUpMenuLumoraConfigure", tr("&Configure Messages"));
  popUpMenuEnableDisable = add_item(popUpMenuRoot, "popUpMenuEnableDisable",
                                    QStringLiteral("PreventativeAnalysis Mode"));
  popUpMenuQuiet = add_item(popUpMenuRoot, "popUpMenuQuiet", tr("Quiet for 1 hour"));
  popUpMenuQuiet->setCheckable(true);
  popUpMenu9 = add_separator(popUpMenuRoot, "popUpMenu9");
  popUpMenuOnlineReporting =
      add_item(popUpMenuRoot, "popUpMenuOnlineReporting", tr("&Online Reporting"));
  popUpMenuQuitSeparator = add_separator(popUpMenuRoot, "popUpMenuQuitSeparator");
  popUpMenuQuit = add_item(popUpMenuRoot, "popUpMenuQuit", tr("Quit Lumora"));
  popUpMenuRoot->setDefaultAction(popUpMenuLumora);

  connect(popUpMenuLumora, &QAction::triggered, this, [this] { popUpMenuLumora_Click(); });
  connect(popUpMenuMicroPauseNow, &QAction::triggered, this,
          [this] { popUpMenuMicroPauseNow_Click(); });
  connect(popUpMenuRestBreakNow, &QAction::triggered, this,
          [this] { popUpMenuRestBreakNow_Click(); });
  connect(popUpMenuQuiet, &QAction::triggered, this, [this] { popUpMenuQuiet_Click(); });
  connect(popUpMenuLumoraConfigure, &QAction::triggered, this,
          [this] { popUpMenuLumoraConfigure_Click(); });
  connect(popUpMenuEnableDisable, &QAction::triggered, this,
          [this] { popUpMenuEnableDisable_Click(); });
  // Queued: the sign-up's modal boxes must not run inside the menu's own key or mouse
  // handling, which goes on with the menu's state once they close (a crash after a sign-up).
  connect(
      popUpMenuOnlineReporting, &QAction::triggered, this,
      [this] { popUpMenuOnlineReporting_Click(); }, Qt::QueuedConnection);
  connect(popUpMenuQuit, &QAction::triggered, this, [this] { popUpMenuQuit_Click(); });
}

// --- the icon ---

void frmMenu::ShellTrayAdd() {
  QIcon icon = owner_.main_window_icon();
  // Before the owner has chosen its icon the tray shows the idle one, never an empty slot.
  if (icon.isNull()) icon = picIcons[kIdleIcon];
  tray_icon_ = new QSystemTrayIcon(icon, this);
  tray_icon_->setObjectName(QStringLiteral("trayIcon"));
  tray_icon_->setToolTip(field_text(ShellTrayText(kProgramName), kToolTipLimit));
  // Handed to Qt so that StatusNotifierItem hosts read it over DBusMenu; an XEmbed tray
  // gets it opened by Qt on a right click.
  tray_icon_->setContextMenu(popUpMenuRoot);
  connect(tray_icon_, &QSystemTrayIcon::activated, this,
          [this](QSystemTrayIcon::ActivationReason reason) { LM_MouseMove(reason); });
  tray_icon_->show();
}

void frmMenu::ShellTrayRemove() {
  // A balloon belongs to its icon and goes with it.
  ShellTrayHideBalloonTip();
  if (tray_icon_) tray_icon_->hide();
}

void frmMenu::ShellTrayAttach() {
  // Qt looks for the notification area when its icon is made and shown, so the icon is
  // made only now.
  delete tray_icon_;
  tray_icon_ = nullptr;
  ShellTrayAdd();
  ShellTrayModifyIcon();
  if (!tool_tip_.empty()) ShellTrayModifyTip();
}

void frmMenu::ShellTrayModifyIcon() {
  const QIcon icon = owner_.main_window_icon();
  if (tray_icon_ && !icon.isNull()) tray_icon_->setIcon(icon);
}

void frmMenu::ShellTrayModifyTip() {
  if (tray_icon_) tray_icon_->setToolTip(field_text(tool_tip_, kToolTipLimit));
}

void frmMenu::LM_MouseMove(QSystemTrayIcon::ActivationReason reason) {
  switch (reason) {
    case QSystemTrayIcon::Trigger:
    case QSystemTrayIcon::DoubleClick:
      owner_.show_main_window();
      break;
    case QSystemTrayIcon::Context:
      open_popup_menu(QCursor::pos());
      break;
    default:
      break;
  }
}

void frmMenu::open_popup_menu(const QPoint& position) {
  popUpMenuRoot->setDefaultAction(popUpMenuLumora);
  // On an XEmbed tray Qt has opened the menu before it reports the right click.
  if (popUpMenuRoot->isVisible()) return;
  popUpMenuRoot->popup(position);
  // Focus on the menu lets a click elsewhere close it.
  popUpMenuRoot->activateWindow();
}

// --- the texts ---

std::string frmMenu::ShellTrayText(const std::string& text) {
  return trim_blanks(replace_double_blanks(replace_double_blanks(text)));
}

void frmMenu::BalloonTitle(const std::string& text) { balloon_title_ = assigned_text(text); }

void frmMenu::BalloonMessage(const std::string& text) { balloon_message_ = assigned_text(text); }

void frmMenu::ToolTip(const std::string& text) {
  tool_tip_ = assigned_text(text);
  ShellTrayModifyTip();
}

// --- balloons ---

bool frmMenu::BalloonShow(BalloonActions actions) { return ShellTrayShowBalloonTip(actions); }

bool frmMenu::ShellTrayShowBalloonTip(BalloonActions actions) {
  const QString title = field_text(balloon_title_, kBalloonTitleLimit);
  const QString message = field_text(balloon_message_, kBalloonMessageLimit);
  if (notifications_available()) {
    notify(title, message, actions);
    return true;
  }
  if (tray_icon_) {
    tray_icon_->showMessage(title, message, QSystemTrayIcon::Information, kBalloonTimeoutMs);
  }
  return false;
}

void frmMenu::ShellTrayHideBalloonTip() {
  // Only a balloon of the notification service can be withdrawn; the tray icon's own
  // balloon stays until its time-out.
  if (pending_notifies_ > 0) close_when_notified_ = true;
  if (notification_id_ != 0) close_notification(notification_id_);
  notification_id_ = 0;
  shown_actions_ = {};
}

void frmMenu::set_notification_bus(const QDBusConnection& bus) {
  stop_listening_to_notifications();
  bus_ = bus;
}

QDBusConnection frmMenu::notification_bus() const {
  return bus_ ? *bus_ : QDBusConnection::sessionBus();
}

bool frmMenu::notifications_available() const {
  const QDBusConnection bus = notification_bus();
  if (!bus.isConnected()) return false;
  const QDBusConnectionInterface* daemon = bus.interface();
  if (!daemon) return false;
  if (daemon->isServiceRegistered(kNotificationsService).value()) return true;
  return daemon->activatableServiceNames().value().contains(kNotificationsService);
}

void frmMenu::listen_to_notifications() {
  QDBusConnection bus = notification_bus();
  if (listening_on_ == bus.name()) return;
  stop_listening_to_notifications();
  // Any sender: the signals may come before the name's owner is known, and each one is
  // checked against the server that answered our Notify.
  bus.connect(QString(), kNotificationsPath, kNotificationsInterface,
              QStringLiteral("ActionInvoked"), this,
              SLOT(notification_action_invoked(uint, QString, QDBusMessage)));
  bus.connect(QString(), kNotificationsPath, kNotificationsInterface,
              QStringLiteral("NotificationClosed"), this,
              SLOT(notification_closed(uint, uint, QDBusMessage)));
  listening_on_ = bus.name();
}

void frmMenu::stop_listening_to_notifications() {
  if (!listening_on_) return;
  QDBusConnection bus(*listening_on_);
  bus.disconnect(QString(), kNotificationsPath, kNotificationsInterface,
                 QStringLiteral("ActionInvoked"), this,
                 SLOT(notification_action_invoked(uint, QString, QDBusMessage)));
  bus.disconnect(QString(), kNotificationsPath, kNotificationsInterface,
                 QStringLiteral("NotificationClosed"), this,
                 SLOT(notification_closed(uint, uint, QDBusMessage)));
  listening_on_.reset();
}

bool frmMenu::from_our_notification(uint id, const QDBusMessage& message) const {
  // Anyone on the bus may send these signals; only the server showing our balloon speaks
  // for it.
  return id != 0 && id == notification_id_ && !notification_server_.isEmpty() &&
         message.service() == notification_server_;
}

void frmMenu::notification_action_invoked(uint id, const QString& action_key,
                                          const QDBusMessage& message) {
  if (!from_our_notification(id, message)) return;
  const BalloonActions offered = shown_actions_;
  if (action_key == QLatin1String(kStartNowAction) && offered.start_now) {
    owner_.start_announced_break();
  } else if (action_key == QLatin1String(kPostponeAction) && offered.postpone) {
    owner_.postpone_announced_break();
  }
}

void frmMenu::notification_closed(uint id, uint reason, const QDBusMessage& message) {
  (void)reason;
  if (!from_our_notification(id, message)) return;
  // Gone from the screen: nothing to withdraw, and its buttons can no longer be clicked.
  notification_id_ = 0;
  shown_actions_ = {};
}

void frmMenu::notify(const QString& title, const QString& message, BalloonActions actions) {
  listen_to_notifications();
  const QDBusConnection bus = notification_bus();
  QDBusMessage call = QDBusMessage::createMethodCall(
      kNotificationsService, kNotificationsPath, kNotificationsInterface, QStringLiteral("Notify"));
  QStringList action_list;
  if (actions.start_now) action_list << QLatin1String(kStartNowAction) << tr("Start now");
  if (actions.postpone) action_list << QLatin1String(kPostponeAction) << tr("Postpone 5 minutes");
  // A new balloon replaces the one still showing rather than stacking up beside it.
  call << QString::fromUtf8(kProgramName) << static_cast<uint>(notification_id_) << QString()
       << title << message << action_list << QVariantMap() << kBalloonTimeoutMs;
  ++pending_notifies_;
  // Asynchronous, so a slow notification service never holds up the heartbeat.
  auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
  connect(watcher, &QDBusPendingCallWatcher::finished, this,
          [this, title, message, actions](QDBusPendingCallWatcher* finished) {
            finished->deleteLater();
            --pending_notifies_;
            const QDBusPendingReply<uint> reply = *finished;
            if (reply.isError()) {
              std::cerr << "lumora: the notification service refused a balloon: "
                        << reply.error().message().toStdString() << '\n';
              if (tray_icon_) {
                tray_icon_->showMessage(title, message, QSystemTrayIcon::Information,
                                        kBalloonTimeoutMs);
              }
              return;
            }
            notification_id_ = reply.value();
            notification_server_ = finished->reply().service();
            shown_actions_ = actions;
            if (close_when_notified_ && pending_notifies_ == 0) {
              close_when_notified_ = false;
              ShellTrayHideBalloonTip();
            }
          });
}

void frmMenu::close_notification(std::uint32_t id) {
  const QDBusConnection bus = notification_bus();
  QDBusMessage call =
      QDBusMessage::createMethodCall(kNotificationsService, kNotificationsPath,
                                     kNotificationsInterface, QStringLiteral("CloseNotification"));
  call << static_cast<uint>(id);
  bus.send(call);
}

// --- the menu's commands ---

void frmMenu::popUpMenuLumora_Click() { owner_.show_main_window(); }

void frmMenu::popUpMenuMicroPauseNow_Click() { owner_.GUI_MicroPauseNow(); }

void frmMenu::popUpMenuRestBreakNow_Click() { owner_.GUI_RestBreakNow(); }

void frmMenu::popUpMenuQuiet_Click() {
  owner_.toggle_quiet();
  // The tick follows the engine, whatever the click did to it.
  show_quiet(oUser_.quiet_until() != 0);
}

void frmMenu::show_quiet(bool quiet) { popUpMenuQuiet->setChecked(quiet); }

void frmMenu::show_mode(bool preventative) {
  // The item offers the other mode.
  //: The tray menu item that switches to the mode it names
  popUpMenuEnableDisable->setText(preventative ? tr("Analysis Mode") : tr("Preventative Mode"));
  for (QAction* item : {popUpMenuMicroPauseNow, popUpMenuRestBreakNow, popUpMenuLumoraConfigure}) {
    item->setEnabled(preventative);
  }
}

void frmMenu::set_break_items_enabled(bool enabled) {
  for (QAction* item : {popUpMenuMicroPauseNow, popUpMenuRestBreakNow, popUpMenuEnableDisable,
                        popUpMenuLumora, popUpMenuLumoraConfigure}) {
    item->setEnabled(enabled);
  }
}

void frmMenu::lock_configuration_items(bool locked) {
  for (QAction* item : {popUpMenuEnableDisable, popUpMenuLumora, popUpMenuLumoraConfigure}) {
    item->setEnabled(!locked);
  }
}

void frmMenu::popUpMenuLumoraConfigure_Click() { owner_.hConfigure_Click(); }

void frmMenu::popUpMenuEnableDisable_Click() { owner_.toggle_mode(); }

void frmMenu::popUpMenuQuit_Click() { owner_.quit_program(); }

void frmMenu::popUpMenuOnlineReporting_Click() {
  // A client number that does not read as a number is no account: offer the sign-up.
  const std::optional<double> client = parse_number(oUser_.name_internet);
  if (!client || *client <= 0) {
    owner_.hInternet_Click();
    return;
  }
  oUser_.oFunctions().f_openbrowser(oUser_.web_URL_report());
}

}  // namespace lumora
