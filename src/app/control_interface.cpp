/*
 * Puts the running program on the session bus as one object, whose slots steer it and whose
 * properties describe it. control_state gathers a ControlState from the form and its engine. After
 * each heartbeat announce_changes compares a new one with announced_, the state last sent, and
 * signals only the difference. The slots let the form catch up before they check whether it can
 * take the request, and a refusal goes back as a D-Bus error. Announcements start only if the
 * constructor obtained both the object path and the service name.
 */
#include "app/control_interface.h"

#include <QAction>
#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusError>
#include <QDBusMessage>
#include <algorithm>
#include <cmath>
#include <ostream>

#include "app/frmStatistics.h"
#include "configuration/frmConfiguration.h"
#include "platform/clock.h"
#include "util/clsFunctions.h"

namespace lumora {
namespace {

constexpr int kSecondsPerMinute = 60;
// Qt exports properties but does not send their change signal itself, so announce_changes builds
// it under this name.
constexpr const char* kPropertiesInterface = "org.freedesktop.DBus.Properties";

QString translated(const char* text) {
  return QCoreApplication::translate("lumora::ControlInterface", text);
}

// Any other break type gives an empty text, on which control_state leaves out the time, the
// countdown and the required flag too.
QString next_break_kind(const clsLumora& engine) {
  if (engine.stats_next_breaktype == kMicroPause) return QStringLiteral("micro");
  if (engine.stats_next_breaktype == kRestBreak) return QStringLiteral("rest");
  return {};
}

// The seconds from now to the first second of the break's minute; a break of the current
// minute that the tick has not reached yet is due now.
int seconds_to(std::int16_t minute_of_day, const LocalTime& now) {
  // At 14:22:15 this is 51735; a break at minute 870 (14:30) starts at second 52200, so 465
  // seconds are left. At 14:30:20 the difference is -20 and the result 0.
  const int now_seconds = (now.hour * 60 + now.minute) * kSecondsPerMinute + now.second;
  return std::max(0, minute_of_day * kSecondsPerMinute - now_seconds);
}

QString quiet_end_text(const clsLumora& engine) {
  // Zero stands for no quiet time. Otherwise only the hour and minute of the end are shown,
  // without its date.
  if (engine.quiet_until() == 0) return {};
  const LocalTime ends = from_serial_date(engine.quiet_until());
  return QString::fromStdString(
      clsFunctions::f_mins2hhmm(static_cast<std::int16_t>(ends.hour * 60 + ends.minute)));
}

}  // namespace

// The keys are the names control_command.cpp looks up, so a renamed one must change there as well.
// The last two numbers are made uint explicitly so that they travel as unsigned D-Bus integers.
QVariantMap ControlState::properties() const {
  return {{QStringLiteral("Mode"), mode},
          {QStringLiteral("NextBreakKind"), next_break_kind},
          {QStringLiteral("NextBreakAt"), next_break_at},
          {QStringLiteral("SecondsToNextBreak"), seconds_to_next_break},
          {QStringLiteral("BreakRequired"), break_required},
          {QStringLiteral("InBreak"), in_break},
          {QStringLiteral("BreakSecondsRemaining"), break_seconds_remaining},
          {QStringLiteral("QuietUntil"), quiet_until},
          {QStringLiteral("UsageTodaySeconds"), QVariant::fromValue<uint>(usage_today_seconds)},
          {QStringLiteral("DailyLimitMinutes"), QVariant::fromValue<uint>(daily_limit_minutes)},
          {QStringLiteral("InputSource"), input_source}};
}

QVariantMap ControlState::changed_since(const ControlState& earlier) const {
  QVariantMap changed;
  const QVariantMap mine = properties();
  const QVariantMap theirs = earlier.properties();
  for (auto it = mine.cbegin(); it != mine.cend(); ++it) {
    // The countdowns move with every second and would turn each beat into a change; clients work
    // them out or ask again.
    if (it.key() == QLatin1String("SecondsToNextBreak") ||
        it.key() == QLatin1String("BreakSecondsRemaining"))
      continue;
    if (theirs.value(it.key()) != it.value()) changed.insert(it.key(), it.value());
  }
  return changed;
}

// Compares the fields directly, without building the two maps changed_since needs. A new property
// must be added here as well, or its change alone would not be announced.
bool ControlState::announced_same_as(const ControlState& earlier) const {
  return mode == earlier.mode && next_break_kind == earlier.next_break_kind &&
         next_break_at == earlier.next_break_at && break_required == earlier.break_required &&
         in_break == earlier.in_break && quiet_until == earlier.quiet_until &&
         usage_today_seconds == earlier.usage_today_seconds &&
         daily_limit_minutes == earlier.daily_limit_minutes && input_source == earlier.input_source;
}

ControlState control_state(frmStatistics& form, const QString& input_source, bool countdowns) {
  ControlState state;
  state.input_source = input_source;
  // Without an engine there is nothing to read: the state keeps its defaults, apart from the input
  // source.
  if (!form.has_engine()) return state;
  const clsLumora& engine = form.oUser();
  const bool preventative = engine.breaks_enabled() != 0;
  state.mode = preventative ? QStringLiteral("preventative") : QStringLiteral("analysis");
  state.in_break = form.break_active();
  if (state.in_break && countdowns) {
    // Rounded to the nearest second and held at zero: 12.6 gives 13, and a break slightly past its
    // end gives 0.
    state.break_seconds_remaining =
        static_cast<int>(std::max(0L, std::lround(form.break_window()->secsRemaining)));
  }
  // As the tray's tooltip: no next break is named in Analysis mode or before the first tick.
  if (preventative && !engine.stats_next_breakdueenglish.empty()) {
    state.next_break_kind = next_break_kind(engine);
  }
  // Tests the result of the step above, so a time is given only together with a kind.
  if (!state.next_break_kind.isEmpty()) {
    state.next_break_at = QString::fromStdString(engine.stats_next_breakdueenglish);
    if (countdowns) {
      state.seconds_to_next_break =
          seconds_to(engine.stats_next_breakdue, form.services().clock.now());
    }
    state.break_required = engine.stats_next_breakrequired != 0;
  }
  state.quiet_until = quiet_end_text(engine);
  // Counted in whole minutes, so 61 minutes give 3660 and the value does not change with every
  // second. The clamp comes before the cast, which would turn -1 into 4294967295.
  state.usage_today_seconds =
      static_cast<std::uint32_t>(std::max<int>(0, form.usage_today_minutes())) * kSecondsPerMinute;
  state.daily_limit_minutes = static_cast<std::uint32_t>(std::max<int>(0, engine.usage_threshold));
  return state;
}

// Each step is tried only if the one before it worked. The object is registered before the name,
// so a client that sees the name finds the object behind it.
ControlInterface::ControlInterface(frmStatistics& form, QString input_source, QDBusConnection bus,
                                   std::ostream& errors)
    : form_(form), input_source_(std::move(input_source)), bus_(std::move(bus)) {
  QString problem;
  if (!bus_.isConnected()) {
    problem = bus_.lastError().message();
    if (problem.isEmpty()) problem = translated("there is no session bus");
  } else if (!bus_.registerObject(
                 QString::fromLatin1(kControlPath), this,
                 QDBusConnection::ExportScriptableSlots | QDBusConnection::ExportAllProperties)) {
    problem = translated("the object %1 is taken").arg(QString::fromLatin1(kControlPath));
  } else if (!bus_.registerService(QString::fromLatin1(kControlService))) {
    // Without the name the object is of no use, so its path is given back.
    bus_.unregisterObject(QString::fromLatin1(kControlPath));
    // A refusal by the bus comes as an error; a name in use as a plain no.
    const QDBusError refusal = bus_.lastError();
    problem =
        refusal.isValid() && !refusal.message().isEmpty()
            ? refusal.message()
            : translated("the name %1 has another owner").arg(QString::fromLatin1(kControlService));
  }
  // A failure costs only the remote control: one line is printed and the object stays idle, with
  // serving_ not set and no heartbeat connected.
  if (!problem.isEmpty()) {
    errors << translated("lumora: scripts and panels cannot steer this Lumora: %1.")
                  .arg(problem)
                  .toStdString()
           << std::endl;
    return;
  }
  serving_ = true;
  // The starting point for comparison, so the first beat sends only what has changed since now.
  announced_ = now();
  connect(&form_, &frmStatistics::heartbeat_done, this, &ControlInterface::announce_changes);
}

// Gives up the name before the object, the reverse of the constructor, so that no call by name
// reaches a path already empty.
ControlInterface::~ControlInterface() {
  if (!serving_) return;
  bus_.unregisterService(QString::fromLatin1(kControlService));
  bus_.unregisterObject(QString::fromLatin1(kControlPath));
}

ControlState ControlInterface::now(bool countdowns) const {
  // A heartbeat that sleeps while nobody types enters the seconds it skipped first.
  form_.catch_up();
  return control_state(form_, input_source_, countdowns);
}

void ControlInterface::announce_changes() {
  // Countdowns are not announced, so they are not worked out here.
  ControlState current = now(false);
  // The common beat: nothing announced changed, nothing is built or sent.
  if (current.announced_same_as(announced_)) return;
  QDBusMessage signal = QDBusMessage::createSignal(QString::fromLatin1(kControlPath),
                                                   QString::fromLatin1(kPropertiesInterface),
                                                   QStringLiteral("PropertiesChanged"));
  // The arguments the standard signal asks for: the interface, the changed properties with their
  // values, and the names of those sent without a value, here none.
  signal << QString::fromLatin1(kControlInterface) << current.changed_since(announced_)
         << QStringList();
  bus_.send(signal);
  // Comes last, because changed_since above still needs the earlier state.
  announced_ = std::move(current);
}

// True means the error reply has been sent and the slot must return at once. sendErrorReply needs
// the call being answered, so use this only in slots reached over the bus.
bool ControlInterface::refused_unless(bool allowed, const QString& why) {
  if (allowed) return false;
  sendErrorReply(QString::fromLatin1(kControlRefused), why);
  return true;
}

void ControlInterface::MicroPauseNow() {
  form_.catch_up();
  // Also guards the dereference of the tray below.
  if (refused_unless(!form_.unloaded() && form_.tray(), translated("Lumora is shutting down.")))
    return;
  const frmMenu& menu = *form_.tray();
  // The menu entry decides, so a script can do no more than the user could in the menu;
  // break_active only picks the reason given.
  if (refused_unless(menu.popUpMenuMicroPauseNow->isEnabled(),
                     form_.break_active() ? translated("A break is running.")
                                          : translated("Breaks are off in Analysis mode.")))
    return;
  form_.GUI_MicroPauseNow();
}

void ControlInterface::RestBreakNow() {
  form_.catch_up();
  if (refused_unless(!form_.unloaded() && form_.tray(), translated("Lumora is shutting down.")))
    return;
  const frmMenu& menu = *form_.tray();
  // The same rule as in MicroPauseNow, read from the rest break's own entry.
  if (refused_unless(menu.popUpMenuRestBreakNow->isEnabled(),
                     form_.break_active() ? translated("A break is running.")
                                          : translated("Breaks are off in Analysis mode.")))
    return;
  form_.GUI_RestBreakNow();
}

void ControlInterface::SetQuiet(uint minutes) {
  form_.catch_up();
  if (refused_unless(!form_.unloaded() && form_.tray(), translated("Lumora is shutting down.")))
    return;
  // Checked before the conversion to seconds, which keeps the product small. Zero passes and
  // reaches set_quiet as 0; 90 minutes become 5400 seconds.
  if (minutes > kLongestQuietMinutes) {
    sendErrorReply(QDBusError::InvalidArgs,
                   translated("A quiet time lasts at most %1 minutes.").arg(kLongestQuietMinutes));
    return;
  }
  form_.set_quiet(static_cast<long>(minutes) * kSecondsPerMinute);
}

void ControlInterface::SetMode(const QString& mode) {
  form_.catch_up();
  if (refused_unless(!form_.unloaded() && form_.tray(), translated("Lumora is shutting down.")))
    return;
  const bool preventative = mode == QLatin1String("preventative");
  if (!preventative && mode != QLatin1String("analysis")) {
    // The echoed text is cut to 64 characters, so a long argument does not come back in full.
    sendErrorReply(
        QDBusError::InvalidArgs,
        translated("The mode is \"preventative\" or \"analysis\", not \"%1\".").arg(mode.left(64)));
    return;
  }
  // toggle_mode only flips, so this test is what makes the call a setting: without it, asking
  // twice for the same mode would switch back. It comes before the menu check, so asking for the
  // current mode succeeds even during a break.
  if ((form_.oUser().breaks_enabled() != 0) == preventative) return;
  const frmMenu& menu = *form_.tray();
  if (refused_unless(menu.popUpMenuEnableDisable->isEnabled(),
                     form_.break_active() ? translated("A break is running.")
                                          : translated("The configuration dialog is open.")))
    return;
  form_.toggle_mode();
}

void ControlInterface::ShowWindow() {
  form_.catch_up();
  // The tray is not used here, so unlike the other slots this one does not ask for it.
  if (refused_unless(!form_.unloaded(), translated("Lumora is shutting down."))) return;
  // As a click on the tray icon, which also works while a break runs.
  form_.show_main_window();
}

void ControlInterface::Quit() {
  form_.catch_up();
  // A repeated request during the shutdown counts as done and gets no error.
  if (form_.unloaded()) return;
  form_.quit_program();
}

}  // namespace lumora
