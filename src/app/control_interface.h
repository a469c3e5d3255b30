#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <cstdint>
#include <iosfwd>
#include <string>

namespace lumora {

class frmStatistics;

// The names under which the running program can be steered on the session bus.
inline constexpr const char* kControlService = "org.quarnel.Lumora";
inline constexpr const char* kControlPath = "/org/quarnel/Lumora";
inline constexpr const char* kControlInterface = "org.quarnel.Lumora1";
// The error a call gets when the program would refuse it from its own menu.
inline constexpr const char* kControlRefused = "org.quarnel.Lumora1.Error.Refused";
// The longest quiet SetQuiet takes, in minutes: longer than a day is Analysis mode's job.
inline constexpr std::uint32_t kLongestQuietMinutes = 1440;

// What the interface's properties say, read from the state the main window and the tray show.
struct ControlState {
  QString mode;             // "preventative" or "analysis"
  QString next_break_kind;  // "micro", "rest", or "" when no break will come
  QString next_break_at;    // "10:30" as on the Next Message page, or ""
  int seconds_to_next_break = -1;
  bool break_required = false;
  bool in_break = false;
  int break_seconds_remaining = 0;
  QString quiet_until;  // "11:30", or "" when not quiet
  std::uint32_t usage_today_seconds = 0;
  std::uint32_t daily_limit_minutes = 0;
  QString input_source;

  bool operator==(const ControlState&) const = default;
  // The properties by their D-Bus names.
  QVariantMap properties() const;
  // Those of `properties()` that are announced when they change and whose value differs
  // from `earlier`'s: the two countdowns change every second and are read, not announced,
  // so a bus that nobody listens on carries nothing while only time passes.
  QVariantMap changed_since(const ControlState& earlier) const;
  // Whether anything announced differs from `earlier`.
  bool announced_same_as(const ControlState& earlier) const;
};

// The state of a loaded main window; `input_source` is the key-state source's name. Without
// `countdowns` the two countdowns are left at their defaults: the heartbeat's comparison does
// not announce them and need not read the clock for them.
ControlState control_state(frmStatistics& form, const QString& input_source,
                           bool countdowns = true);

// org.quarnel.Lumora1 on /org/quarnel/Lumora: the tray menu's commands and the state the
// windows show, for scripts, panels and keyboard shortcuts. Each call is refused as the menu
// would refuse its item (a break running, Analysis mode, the configuration dialog open).
class ControlInterface : public QObject, protected QDBusContext {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.quarnel.Lumora1")
  // Written out for the two countdowns' annotation: they are not announced.
  Q_CLASSINFO("D-Bus Introspection",
              "  <interface name=\"org.quarnel.Lumora1\">\n"
              "    <property name=\"Mode\" type=\"s\" access=\"read\"/>\n"
              "    <property name=\"NextBreakKind\" type=\"s\" access=\"read\"/>\n"
              "    <property name=\"NextBreakAt\" type=\"s\" access=\"read\"/>\n"
              "    <property name=\"SecondsToNextBreak\" type=\"i\" access=\"read\">\n"
              "      <annotation name=\"org.freedesktop.DBus.Property.EmitsChangedSignal\" "
              "value=\"false\"/>\n"
              "    </property>\n"
              "    <property name=\"BreakRequired\" type=\"b\" access=\"read\"/>\n"
              "    <property name=\"InBreak\" type=\"b\" access=\"read\"/>\n"
              "    <property name=\"BreakSecondsRemaining\" type=\"i\" access=\"read\">\n"
              "      <annotation name=\"org.freedesktop.DBus.Property.EmitsChangedSignal\" "
              "value=\"false\"/>\n"
              "    </property>\n"
              "    <property name=\"QuietUntil\" type=\"s\" access=\"read\"/>\n"
              "    <property name=\"UsageTodaySeconds\" type=\"u\" access=\"read\"/>\n"
              "    <property name=\"DailyLimitMinutes\" type=\"u\" access=\"read\"/>\n"
              "    <property name=\"InputSource\" type=\"s\" access=\"read\"/>\n"
              "    <method name=\"MicroPauseNow\"/>\n"
              "    <method name=\"RestBreakNow\"/>\n"
              "    <method name=\"SetQuiet\">\n"
              "      <arg name=\"minutes\" type=\"u\" direction=\"in\"/>\n"
              "    </method>\n"
              "    <method name=\"SetMode\">\n"
              "      <arg name=\"mode\" type=\"s\" direction=\"in\"/>\n"
              "    </method>\n"
              "    <method name=\"ShowWindow\"/>\n"
              "    <method name=\"Quit\"/>\n"
              "  </interface>\n")
  Q_PROPERTY(QString Mode READ Mode)
  Q_PROPERTY(QString NextBreakKind READ NextBreakKind)
  Q_PROPERTY(QString NextBreakAt READ NextBreakAt)
  Q_PROPERTY(int SecondsToNextBreak READ SecondsToNextBreak)
  Q_PROPERTY(bool BreakRequired READ BreakRequired)
  Q_PROPERTY(bool InBreak READ InBreak)
  Q_PROPERTY(int BreakSecondsRemaining READ BreakSecondsRemaining)
  Q_PROPERTY(QString QuietUntil READ QuietUntil)
  Q_PROPERTY(uint UsageTodaySeconds READ UsageTodaySeconds)
  Q_PROPERTY(uint DailyLimitMinutes READ DailyLimitMinutes)
  Q_PROPERTY(QString InputSource READ InputSource)

 public:
  // Serves `form` on `bus` once the name is taken; when it cannot be (no bus, another
  // owner), says so once on `errors` and does nothing more. The form must be loaded and
  // outlive the interface.
  ControlInterface(frmStatistics& form, QString input_source, QDBusConnection bus,
                   std::ostream& errors);
  ~ControlInterface() override;

  bool serving() const { return serving_; }

  QString Mode() const { return now().mode; }
  QString NextBreakKind() const { return now().next_break_kind; }
  QString NextBreakAt() const { return now().next_break_at; }
  int SecondsToNextBreak() const { return now().seconds_to_next_break; }
  bool BreakRequired() const { return now().break_required; }
  bool InBreak() const { return now().in_break; }
  int BreakSecondsRemaining() const { return now().break_seconds_remaining; }
  QString QuietUntil() const { return now().quiet_until; }
  uint UsageTodaySeconds() const { return now().usage_today_seconds; }
  uint DailyLimitMinutes() const { return now().daily_limit_minutes; }
  QString InputSource() const { return now().input_source; }

 public slots:
  Q_SCRIPTABLE void MicroPauseNow();
  Q_SCRIPTABLE void RestBreakNow();
  Q_SCRIPTABLE void SetQuiet(uint minutes);
  Q_SCRIPTABLE void SetMode(const QString& mode);
  Q_SCRIPTABLE void ShowWindow();
  Q_SCRIPTABLE void Quit();

 private:
  ControlState now(bool countdowns = true) const;
  // Once a heartbeat: PropertiesChanged with what changed since the previous beat.
  void announce_changes();
  // Answers the call with the refusal; false when `allowed`, so the caller goes on.
  bool refused_unless(bool allowed, const QString& why);

  frmStatistics& form_;
  QString input_source_;
  QDBusConnection bus_;
  bool serving_ = false;
  ControlState announced_;
};

}  // namespace lumora
