#include "app/frmStatistics.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QTimeEdit>
#include <QUrl>
#include <cmath>
#include <exception>
#include <iostream>
#include <iterator>

#include "app/handler_errors.h"
#include "app/heartbeat_timer.h"
#include "app/history_view.h"
#include "app/idle_beat.h"
#include "app/link_label.h"
#include "app/shutdown_signals.h"
#include "app/usage_strip.h"
#include "i18n/words.h"
#include "lumora_version.h"
#include "persistence/clsLogWriter.h"
#include "persistence/clsRegistry.h"
#include "persistence/usage_database.h"
#include "qtservices/taskbar_hint.h"
#include "util/numeric.h"

namespace lumora {
namespace {

constexpr double kSecondsPerDay = 86400.0;
constexpr double kFirstMinutesAfterStart = 300.0;
// The one-minute warning comes at second 0; the break at the next minute's first beat.
constexpr long kSecondsToTheBreak = 60;

// Whether the seconds no beat saw (a sleep, a stopped process, a busy moment) held a second
// 10: the minute views, and the tray with them, then still show the moment before it. Making
// up only that update keeps it once a minute when a fast or loaded clock skips beats.
bool missed_minute_update(int second, long long unseen_seconds) {
  const int since_second_10 = (second + 60 - 10) % 60;
  return since_second_10 > 0 && unseen_seconds >= since_second_10;
}

QString qs(const std::string& text) { return QString::fromStdString(text); }

// A value label's text is its accessible name; QLabel does not announce a new text, so a
// screen reader is told of it here.
void show_value(QLabel* label, const QString& text) {
  if (label->text() == text) return;
  label->setText(text);
  QAccessibleEvent changed(label, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&changed);
}

// The page is refreshed every second but its texts seldom change: a label that already
// shows the text is left alone, without a conversion or an allocation.
void show_text(QLabel* label, const std::string& text) {
  if (QAnyStringView::equal(label->text(), QUtf8StringView(text.data(), text.size()))) return;
  show_value(label, qs(text));
}

// The engine's name and time of the next break, in the user's language.
QString next_break_type(const clsLumora& engine) {
  return words::engine_text(engine.stats_next_breaktypeenglish,
                            [&] { return words::break_type(engine.stats_next_breaktype); });
}

QString next_break_time(const clsLumora& engine) {
  return words::engine_text(engine.stats_next_breakdueenglish,
                            [&] { return words::clock_time(engine.stats_next_breakdue); });
}

// The engine's sentence on the last break of the type, in the user's language.
QString last_break_line(const clsLumora& engine, std::int16_t type) {
  if (type == kMicroPause) {
    return words::last_break_line(type, engine.stats_last_micropauseendenglish,
                                  engine.stats_last_micropauseendnote,
                                  engine.stats_last_micropauseend);
  }
  if (type == kRestBreak) {
    return words::last_break_line(type, engine.stats_last_restbreakendenglish,
                                  engine.stats_last_restbreakendnote,
                                  engine.stats_last_restbreakend);
  }
  return {};
}

QString two_digits(int value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); }

// Runs `catch_up` before any tooltip shows: the tray icon's tells the minutes to the next
// break, which a heartbeat that sleeps while nobody types has not counted down.
class ToolTipCatchUp final : public QObject {
 public:
  ToolTipCatchUp(std::function<void()> catch_up, QObject* parent)
      : QObject(parent), catch_up_(std::move(catch_up)) {}
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (event->type() == QEvent::ToolTip) catch_up_();
    return false;
  }

 private:
  std::function<void()> catch_up_;
};

}  // namespace

// ---------------------------------------------------------------------------------------
// Construction

frmStatistics::frmStatistics(Options options, QWidget* parent)
    : StatisticsPages(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                  Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      options_(std::move(options)) {
  setObjectName(QStringLiteral("frmStatistics"));
  setWindowTitle(QStringLiteral("Lumora"));
  setAccessibleName(QStringLiteral("Lumora"));
  QFont font = this->font();
  font.setPointSizeF(8.25);
  setFont(font);
  tray_available_ = options_.tray_available.value_or(frmMenu::available());
  timSecond = new HeartbeatTimer(this);
  timSecond->setObjectName(QStringLiteral("timSecond"));
  connect(timSecond, &HeartbeatTimer::beat, this, &frmStatistics::timSecond_Timer);
  if (options_.idle_alarm) {
    IdleBeat::Parts parts;
    parts.heartbeat = timSecond;
    parts.keys = &options_.services->keys;
    parts.clock = &options_.services->clock;
    parts.alarm = options_.idle_alarm;
    parts.beat = [this](SkippedSeconds skipped) { return heartbeat(skipped); };
    parts.may_sleep = [this] { return heartbeat_may_sleep(); };
    parts.next_duty = [this] { return next_heartbeat_duty(); };
    parts.monotonic_ms = options_.monotonic_ms;
    idle_beat_ = std::make_unique<IdleBeat>(std::move(parts));
    // Under an XEmbed tray the icon's tooltip is the program's own to show.
    if (QCoreApplication* application = QCoreApplication::instance())
      application->installEventFilter(new ToolTipCatchUp([this] { catch_up(); }, this));
  }
}

frmStatistics::~frmStatistics() { Form_Unload(); }

void frmStatistics::connect_controls() {
  for (int i = 0; i < static_cast<int>(std::size(btnKey)); ++i) {
    connect(btnKey[i], &QAction::triggered, this,
            [this, i] { guarded("page bar", [&] { tbMenu_ButtonClick(i + 1); }); });
  }
  // A click, the space bar and a screen reader's toggle action all change the checked
  // state: each such change is the user's switch of the mode. The program's own marking of
  // the selected button sends no signal.
  connect(btnPreventMode, &QPushButton::toggled, this, [this] {
    guarded("Preventative Mode", [&] { btnPreventMode_Click(); });
    show_mode_on_buttons();
  });
  connect(btnAnalysisMode, &QPushButton::toggled, this, [this] {
    guarded("Analysis Mode", [&] { btnAnalysisMode_Click(); });
    show_mode_on_buttons();
  });
  connect(hConfigure, &LinkLabel::clicked, this,
          [this] { open_link(hConfigure, [&] { hConfigure_Click(); }); });
  connect(hHistory, &LinkLabel::clicked, this,
          [this] { open_link(hHistory, [&] { hHistory_Click(); }); });
  connect(dtUsageDaily, &QTimeEdit::timeChanged, this,
          [this] { guarded("daily keyboard limit", [&] { dtUsageDaily_Change(); }); });
  connect(hInternet, &LinkLabel::clicked, this,
          [this] { open_link(hInternet, [&] { hInternet_Click(); }); });
  connect(hOnlineHelp, &LinkLabel::clicked, this,
          [this] { open_link(hOnlineHelp, [&] { open_help_page(); }); });
  connect(hNewerVersions, &LinkLabel::clicked, this, [this] { open_link(hNewerVersions, {}); });
  connect(hQuarnel, &LinkLabel::clicked, this, [this] { open_link(hQuarnel, {}); });
  connect(Command1, &QPushButton::clicked, this,
          [this] { guarded("U", [&] { Command1_Click(); }); });
  connect(Command3, &QPushButton::clicked, this,
          [this] { guarded("S", [&] { Command3_Click(); }); });
}

// ---------------------------------------------------------------------------------------
// Start-up

void frmStatistics::Show() {
  Form_Load();
  if (!starts_hidden_) show_main_window();
}

void frmStatistics::Form_Load() {
  timSecond->setEnabled(false);
  oUser_ = std::make_unique<clsLumora>(*options_.services);
  // From here a signal has a day's row to save: it goes through the orderly shutdown.
  ShutdownSignals::set_exit_at_once(false);
  oUser_->set_listener(this);
  oUser_->settings_load();
  // The icon is in place before the tray takes it, so the notification area never shows
  // an empty icon for a moment.
  // Without a notification area the icon waits: making it would settle Qt's tray check.
  frmMenu_ = std::make_unique<frmMenu>(
      *oUser_, *this, nullptr,
      tray_available_ ? frmMenu::IconWhen::now : frmMenu::IconWhen::when_tray_appears);
  // The menu shows the engine's state: a sleeping heartbeat brings it up to date first.
  connect(frmMenu_->popUpMenuRoot, &QMenu::aboutToShow, this, [this] { catch_up(); });
  frmMenu_->BalloonTitle("Lumora");
  frmMenu_->ToolTip("Lumora");
  setWindowIcon(frmMenu_->picIcons[frmMenu::kIdleIcon]);
  frmMenu_->ShellTrayModifyIcon();
  // A settings file that cannot be written (a read-only home) has told the user so once;
  // the start goes on with the values in memory.
  guarded("settings", [&] { GUI_BreaksEnableDisable(oUser_->breaks_enabled() != 0); });
  usage_over_limit_ = false;
  // Without a notification area nothing could bring a hidden window back.
  starts_hidden_ = oUser_->application_first == 0 && tray_available_;
  if (built_) show_engine_state();
  GUI_1minuteUpdate();
  // The rest texts change every second of rest; only a window on the screen needs them.
  oUser_->set_rest_texts_wanted(isVisible());
  timSecond->setEnabled(true);
}

void frmStatistics::setVisible(bool visible) {
  if (visible) ensure_built();
  QWidget::setVisible(visible);
}

void frmStatistics::ensure_built() {
  if (built_) return;
  built_ = true;
  build_controls({tray_available_, options_.activity_notice, options_.input_problem});
  normal_text_colour_ = lblLongestUsage->palette().color(QPalette::WindowText);
  connect_controls();
  show_engine_state();
}

void frmStatistics::show_engine_state() {
  if (!oUser_) return;
  apply_debug_layout(oUser_->LM_DEBUG != 0);
  const QString program = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
  lblAboutVersion->setText(
      qs(version_text(program.toStdString(), kVersionMajor, kVersionMinor, kVersionRevision)));
  show_mode_in_controls(oUser_->breaks_enabled() != 0);
  set_up_help_links();
  show_usage_colour();
  set_up_views_at_load();
  stack_pages();
  // An English window keeps its designed size; a longer language may need more height.
  if (!words::english_interface()) grow_pages_to_their_texts();
  tbMenu_ButtonClick(1);
  if (break_active()) show_break_lock(true);
  if (configuration_locked_) show_configuration_lock(true);
}

void frmStatistics::set_up_help_links() {
  const std::string query = "?id=lumora&v1=" + std::to_string(kVersionMajor) +
                            "&v2=" + std::to_string(kVersionMinor) +
                            "&v3=" + std::to_string(kVersionRevision);
  // An empty address would send the browser to "http://?id=...".
  const bool newer_versions = !oUser_->web_URL_newer_versions.empty();
  hNewerVersions->url = newer_versions ? oUser_->web_URL_newer_versions + query : std::string();
  hNewerVersions->setVisible(newer_versions);
  if (!oUser_->web_URL_online_help.empty()) {
    hOnlineHelp->url = oUser_->web_URL_online_help + query;
    hOnlineHelp->setEnabled(true);
  } else {
    hOnlineHelp->url.clear();
    hOnlineHelp->setEnabled(!options_.help_page.empty());
  }
}

void frmStatistics::open_help_page() {
  if (!hOnlineHelp->url.empty() || options_.help_page.empty()) return;
  // A local file is handed to the opener as it is: the browser rule that puts "http://"
  // in front of an address is for web addresses.
  const QUrl page = QUrl::fromLocalFile(QString::fromStdString(options_.help_page.string()));
  if (options_.services->shell.open_address(page.toString(QUrl::FullyEncoded).toStdString()) <=
      32) {
    report_handler_failure("Online Help",
                           tr("the help page %1 could not be opened")
                               .arg(QString::fromStdString(options_.help_page.string()))
                               .toStdString());
  }
}

void frmStatistics::set_up_views_at_load() {
  set_up_usage_picker();
  if (const auto number = parse_number(oUser_->name_internet)) {
    hInternet->setCaption(*number > 0 ? tr("Online Reporting") : tr("Free Online Tools"));
  }
}

void frmStatistics::set_up_usage_picker() {
  // Showing the stored limit is not a change by the user: nothing is saved for it.
  const QSignalBlocker quiet(dtUsageDaily);
  const int threshold = oUser_->usage_threshold;
  const int hours = static_cast<int>(std::floor(threshold / 60.0));
  const int minutes = threshold - hours * 60;
  dtUsageDaily->setTime(QTime(((hours % 24) + 24) % 24, minutes));
}

std::string frmStatistics::version_text(const std::string& program_file_name, int major, int minor,
                                        int revision) {
  std::string text = program_file_name + " " + std::to_string(major) + "." + std::to_string(minor) +
                     "." + std::to_string(revision);
  const std::string from = "lumora";
  for (std::size_t at = text.find(from); at != std::string::npos;
       at = text.find(from, at + from.size())) {
    text.replace(at, from.size(), "Lumora");
  }
  return text;
}

// ---------------------------------------------------------------------------------------
// The heartbeat

void frmStatistics::timSecond_Timer() {
  if (idle_beat_) {
    idle_beat_->heartbeat();
  } else {
    heartbeat(SkippedSeconds::away);
  }
}

std::optional<bool> frmStatistics::heartbeat(SkippedSeconds skipped) {
  if (!oUser_) return std::nullopt;
  // One reading for the whole beat, so its parts agree on the second. Nothing in a beat
  // runs an event loop of its own, so the hold ends with the beat.
  std::optional<HeldClock::Hold> one_reading;
  if (options_.beat_clock) one_reading.emplace(*options_.beat_clock);
  const Clock& clock = options_.services->clock;
  const LocalTime second_now = clock.now();
  if (last_heartbeat_ == second_now) return std::nullopt;
  last_heartbeat_ = second_now;
  bool keyboardUsage = false;
  guarded("heartbeat", [&] {
    keyboardUsage = oUser_->oFunctions().f_inputcheck();
    show_input_line();
    oUser_->settings_tick(as_flag(keyboardUsage), skipped);
    withdraw_stale_notice();
    if (quiet_ended_in_tick_ || breaks_wait() != shown_breaks_wait_ ||
        oUser_->held_break_reason() != shown_wait_reason_) {
      quiet_ended_in_tick_ = false;
      show_quiet_in_tray();
    }
    if (!tray_available_) look_for_late_tray();
    const int second = clock.now().second;
    if (second == 10 || missed_minute_update(second, oUser_->tick_gap_seconds()))
      GUI_1minuteUpdate();
    if (oUser_->breaks_enabled() != 0) {
      if (!break_active()) {
        if (views_visible()) refresh_next_message_page();
        one_minute_warning();
      } else if (keyboardUsage) {
        frmMessage_->secsRemainingReset();
      }
    }
    if (oUser_->LM_DEBUG != 0 && built_) debug_heartbeat_extras();
  });
  emit heartbeat_done();
  return keyboardUsage;
}

// The heartbeat may sleep only while nothing shows its seconds or waits on them: no window
// of the program on the screen, no break and no one-minute notice pending, and a
// notification area to bring the window back (without one the window never hides and the
// heartbeat looks for a late one).
bool frmStatistics::heartbeat_may_sleep() const {
  if (!oUser_ || unloaded_ || !tray_available_ || sign_up_open_) return false;
  if (isVisible() || break_active() || announced_) return false;
  if (frmMessage_ && frmMessage_->isVisible()) return false;
  if (history_ && history_->isVisible()) return false;
  return frmConfiguration::instance() == nullptr;
}

std::optional<double> frmStatistics::next_heartbeat_duty() const {
  std::optional<double> duty = oUser_->next_duty();
  // Nothing from the engine: it needs every second.
  if (!duty) return std::nullopt;
  for (const std::optional<double> own :
       {one_minute_warning_moment(), debug_minute_line_moment()}) {
    if (own && *own < *duty) duty = own;
  }
  return duty;
}

// Second 0 of the minute before a required break, when one_minute_warning may speak.
std::optional<double> frmStatistics::one_minute_warning_moment() const {
  if (oUser_->breaks_enabled() == 0 || oUser_->stats_next_breakrequired == 0 || break_active())
    return std::nullopt;
  const double now = options_.services->clock.now_serial();
  const double warning = static_cast<double>(serial_day(now)) +
                         (oUser_->stats_next_breakdue - 1) * 60.0 / kSecondsPerDay;
  // A break after midnight is warned of after the day's change, which is a duty of its own.
  if (warning <= now) return std::nullopt;
  return warning;
}

// Second 1 of the next minute, when the debug log gets its line of the heartbeat.
std::optional<double> frmStatistics::debug_minute_line_moment() const {
  if (oUser_->LM_DEBUG == 0 || !built_) return std::nullopt;
  const LocalTime now = options_.services->clock.now();
  const double minute_start = options_.services->clock.now_serial() - (now.second / kSecondsPerDay);
  const double line = minute_start + (now.second < 1 ? 1.0 : 61.0) / kSecondsPerDay;
  return line;
}

void frmStatistics::catch_up() {
  if (idle_beat_ && oUser_ && !unloaded_) idle_beat_->catch_up();
}

void frmStatistics::machine_woke() {
  if (idle_beat_) idle_beat_->machine_woke();
}

// The key-state source may lose its desktop service while running, and find it again.
void frmStatistics::show_input_line() {
  if (!views_visible()) return;
  const std::string interruption = options_.services->keys.interruption();
  const std::string& line = interruption.empty() ? options_.input_problem : interruption;
  show_text(lblInputProblem, line);
  lblInputProblem->setVisible(!line.empty());
}

void frmStatistics::refresh_next_message_page() {
  const clsLumora& engine = *oUser_;
  show_value(lblNextIn, next_break_line(engine));
  if (!words::english_interface()) {
    refresh_next_message_page_in_words(engine);
    return;
  }
  std::string next = engine.stats_next_breaktypeenglish + " of " +
                     engine.stats_next_breakdurationenglish + " at " +
                     engine.stats_next_breakdueenglish;
  if (engine.stats_next_breaktype == kMicroPause &&
      !engine.stats_last_micropauseendenglish.empty()) {
    next += "\n" + engine.stats_last_micropauseendenglish;
  } else if (engine.stats_next_breaktype == kRestBreak &&
             !engine.stats_last_restbreakendenglish.empty()) {
    next += "\n" + engine.stats_last_restbreakendenglish;
  }
  show_text(lblNextType, next);
  show_text(lblNextRequired, engine.stats_next_breakrequiredenglish);
  show_text(lblCurrentBreak, "Currently " + engine.stats_secs_currentbreakenglish + "\nLongest " +
                                 engine.stats_secs_longestbreakenglish);
  show_text(lblAvoid, "Minimum of " + engine.stats_secs_nextbreakthresholdenglish);
}

void frmStatistics::refresh_next_message_page_in_words(const clsLumora& engine) {
  // The same texts as the English ones above, worded from the engine's numbers.
  //: The Next Message page: "Micro Pause of 20 seconds at 10:21"
  QString next = tr("%1 of %2 at %3")
                     .arg(words::break_type(engine.stats_next_breaktype),
                          words::duration(engine.stats_next_breakduration, false),
                          words::clock_time(engine.stats_next_breakdue));
  const QString last = last_break_line(engine, engine.stats_next_breaktype);
  if (!last.isEmpty()) next += QLatin1Char('\n') + last;
  show_value(lblNextType, next);
  show_value(lblNextRequired, words::yes_no(engine.stats_next_breakrequired != 0));
  //: The rest the user takes now and the longest since the last break, on two lines
  show_value(lblCurrentBreak, tr("Currently %1\nLongest %2")
                                  .arg(words::duration(engine.stats_secs_currentbreak, false),
                                       words::duration(engine.stats_secs_longestbreak, false)));
  show_value(lblAvoid,
             tr("Minimum of %1").arg(words::duration(engine.stats_secs_nextbreakthreshold, false)));
  grow_pages_to_their_texts();
}

void frmStatistics::one_minute_warning() {
  if (options_.services->clock.now().second != 0) return;
  const auto minutes_left =
      static_cast<std::int16_t>(oUser_->stats_next_breakdue - oUser_->oFunctions().f_now2mins());
  if (minutes_left != 1 || oUser_->stats_next_breakrequired == 0) return;
  // A break that will be held must not be announced: the user would wait for it in vain.
  // Asked here, once, rather than every second: the desktop's answer costs a bus call.
  const std::string quiet = oUser_->quiet_reason_in(kSecondsToTheBreak);
  if (!quiet.empty()) {
    oUser_->oLogWriter().writeData("One-minute warning :: not given (" + quiet + ")");
    return;
  }
  const AnnouncedBreak announced{oUser_->stats_next_breaktype, oUser_->stats_next_breakdue};
  const QString length = words::engine_text(oUser_->stats_next_breakdurationenglish, [&] {
    return words::duration(oUser_->stats_next_breakduration, false);
  });
  frmMenu_->BalloonMessage(tr("Break of %1 due in 1 minute.").arg(length).toStdString());
  BalloonActions actions;
  actions.start_now = true;
  actions.postpone = oUser_->announced_break_postponable(announced.type, announced.minute);
  const bool through_service = frmMenu_->BalloonShow(actions);
  announced_ = announced;
  // The tray icon's own balloon has no buttons.
  const char* const way = !through_service   ? "tray icon"
                          : actions.postpone ? "notification service, may be postponed"
                                             : "notification service";
  oUser_->oLogWriter().writeData(std::string("One-minute warning :: given (") + way + ")");
}

void frmStatistics::withdraw_stale_notice() {
  if (!announced_ || oUser_->announced_break_open(announced_->type, announced_->minute)) return;
  announced_.reset();
  if (frmMenu_) frmMenu_->ShellTrayHideBalloonTip();
}

void frmStatistics::start_announced_break() {
  catch_up();
  guarded("Start now", [&] {
    // A break the user asked for meanwhile has the screen; its start withdrew the notice.
    if (!announced_ || break_active()) return;
    // The break window opens with the next beat; the notice goes now.
    oUser_->start_announced_break(announced_->type, announced_->minute);
    withdraw_stale_notice();
  });
}

void frmStatistics::postpone_announced_break() {
  catch_up();
  guarded("Postpone 5 minutes", [&] {
    if (!announced_ || break_active()) return;
    oUser_->postpone_announced_break(announced_->type, announced_->minute);
    withdraw_stale_notice();
  });
}

void frmStatistics::debug_heartbeat_extras() {
  const LocalTime now = options_.services->clock.now();
  if (oUser_->breaks_enabled() != 0) {
    setWindowTitle(QStringLiteral("Statistics %1 : %2 . %3")
                       .arg(two_digits(now.hour), two_digits(now.minute), two_digits(now.second)));
    const std::string pattern = oUser_->usage_get_pattern();
    std::string lines;
    for (std::size_t offset = 0; offset + 60 <= pattern.size() && offset <= 1380; offset += 60) {
      lines += pattern.substr(offset, 60) + "\n";
    }
    lblDebugPattern->setText(qs(lines));
  } else {
    lblDebugPattern->clear();
  }
  if (options_.services->clock.now().second == 1) {
    oUser_->oLogWriter().writeData("Heartbeat :: Second( Now ) = 1");
  }
}

// ---------------------------------------------------------------------------------------
// The minute views and the mode

void frmStatistics::GUI_1minuteUpdate() {
  if (!oUser_) return;
  clsLumora& engine = *oUser_;
  const std::int16_t total = engine.usage_get_daily(1);
  usage_today_minutes_ = total;
  if (total > engine.usage_threshold) usage_over_limit_ = true;
  if (frmMenu_) frmMenu_->ToolTip(tray_tool_tip(engine));
  // The history is a window of its own, which may be open while this one is hidden.
  if (history_) history_->refresh_live();
  if (!views_visible()) return;
  if (const auto number = parse_number(engine.name_internet)) {
    if (*number > 0) {
      const long long update_minute = static_cast<long long>(round_half_even(*number)) % 60;
      const Clock& clock = options_.services->clock;
      const long long now = clock.now().minute;
      long long wait = now <= update_minute ? update_minute - now : update_minute + 60 - now;
      const double seconds_running =
          (clock.now_serial() - engine.application_started) * kSecondsPerDay;
      if (seconds_running < kFirstMinutesAfterStart && now > update_minute - 10)
        wait = update_minute + 60 - now;
      const long long shown = wait + 1;
      show_value(lblNextInternetUpdate,
                 tr("Next update in %n minute(s)", nullptr, static_cast<int>(shown)));
    } else {
      show_value(lblNextInternetUpdate, tr("To acquire online tools click the link to the left"));
    }
  }
  const std::int32_t total_seconds = static_cast<std::int32_t>(total) * 60;
  const std::int32_t longest_seconds = static_cast<std::int32_t>(engine.usage_get_daily(4)) * 60;
  show_value(lblUsageToday, words::duration(total_seconds, true));
  show_value(lblLongestUsage, words::duration(longest_seconds, false));
  show_usage_colour();
  picUsagePattern->set_pattern(engine.usage_get_pattern());
  if (!words::english_interface()) grow_pages_to_their_texts();
}

std::string frmStatistics::tray_tool_tip(const clsLumora& engine) {
  if (const QString quiet = quiet_text(engine); !quiet.isEmpty())
    return tr("Lumora: %1").arg(quiet).toStdString();
  if (engine.breaks_enabled() == 0 || engine.stats_next_breaktypeenglish.empty() ||
      engine.stats_next_breakdueenglish.empty()) {
    return "Lumora";
  }
  const int left = minutes_to_next_break(engine);
  //: The tray's tooltip: "in 5 min", said of the next break
  const QString when = left <= 1 ? tr("in less than a minute") : tr("in %n min", nullptr, left);
  //: The tray's tooltip: "Lumora: Micro Pause in 5 min (10:21)"
  return tr("Lumora: %1 %2 (%3)")
      .arg(next_break_type(engine), when, next_break_time(engine))
      .toStdString();
}

QString frmStatistics::next_break_line(const clsLumora& engine) {
  if (const QString quiet = quiet_text(engine); !quiet.isEmpty()) return quiet;
  if (engine.stats_next_breaktypeenglish.empty()) return {};
  const int left = minutes_to_next_break(engine);
  const QString when =
      left <= 1 ? tr("in less than a minute") : tr("in %n minute(s)", nullptr, left);
  //: The Next Message page: "Micro Pause in 5 minutes"
  return tr("%1 %2").arg(next_break_type(engine), when);
}

int frmStatistics::minutes_to_next_break(const clsLumora& engine) {
  const int left = engine.stats_next_breakdue - engine.oFunctions().f_now2mins();
  // A break due after midnight is planned in the next day's minutes.
  return left < 0 ? left + kMinutesPerDay : left;
}

QString frmStatistics::quiet_text(const clsLumora& engine) {
  if (engine.quiet_until() != 0) {
    const LocalTime ends = from_serial_date(engine.quiet_until());
    return tr("Quiet until %1; breaks wait").arg(words::clock_time(ends.hour * 60 + ends.minute));
  }
  // A break held for the desktop's quiet: its end is not known ahead.
  if (engine.held_break_type() == kNoBreak) return {};
  const QString call = call_text(engine.held_break_reason());
  if (!call.isEmpty()) return tr("Breaks wait: %1").arg(call);
  return tr("Quiet; breaks wait");
}

// Program names are cut to this many characters where breaks are said to wait for them.
constexpr qsizetype kLongestProgramShown = 16;

QString frmStatistics::call_text(const std::string& reason) {
  if (reason == kMicrophoneInUse) return tr("microphone in use");
  if (reason == kCameraInUse) return tr("camera in use");
  if (reason == kStayAwake) return tr("screen kept awake");
  if (const std::string program = running_program_in(reason); !program.empty()) {
    // The Next Message page has one line for it.
    QString name = qs(program);
    if (name.size() > kLongestProgramShown) name = name.left(kLongestProgramShown - 1) + u'\u2026';
    return tr("%1 is running").arg(name);
  }
  return {};
}

void frmStatistics::GUI_BreaksEnableDisable(bool bEnable) {
  clsLumora& engine = *oUser_;
  if (!bEnable) frmConfiguration::close_if_open();
  engine.breaks_enabled(bEnable ? kFlagTrue : kFlagFalse);
  if (built_) show_mode_in_controls(bEnable);
  if (frmMenu_) {
    frmMenu_->show_mode(bEnable);
    frmMenu_->ToolTip(tray_tool_tip(engine));
  }
  engine.settings_save();
}

void frmStatistics::show_mode_in_controls(bool preventative) {
  hConfigure->setEnabled(preventative);
  set_mode_button_selected(btnPreventMode, preventative);
  set_mode_button_selected(btnAnalysisMode, !preventative);
  lblPreventLbl->setEnabled(preventative);
  lblAnalyseLbl->setEnabled(!preventative);
  show_value(lblModeSelected,
             preventative ? tr("Preventative mode is active.") : tr("Analysis mode is active."));
  fpNext->setEnabled(preventative);
  // Analysis mode shows no breaks, so the page must not promise one.
  if (!preventative) lblNextIn->clear();
}

void frmStatistics::show_usage_colour() {
  QPalette palette = lblUsageToday->palette();
  palette.setColor(QPalette::WindowText,
                   usage_over_limit_ ? QColor(255, 0, 0) : normal_text_colour_);
  lblUsageToday->setPalette(palette);
}

void frmStatistics::set_mode_button_selected(QPushButton* button, bool selected) {
  // The selected mode reads as a pressed, bold button with a tick; the other as a plain one.
  {
    const QSignalBlocker no_switch(button);
    button->setChecked(selected);
  }
  QFont font = button->font();
  font.setBold(selected);
  button->setFont(font);
  button->setIcon(selected ? style()->standardIcon(QStyle::SP_DialogApplyButton) : QIcon());
  button->setAccessibleDescription(selected ? tr("selected") : QString());
}

void frmStatistics::show_mode_on_buttons() {
  // Also after a switch that failed half-way, the buttons show the mode the program is in.
  if (!oUser_ || !built_) return;
  const bool preventative = oUser_->breaks_enabled() != 0;
  set_mode_button_selected(btnPreventMode, preventative);
  set_mode_button_selected(btnAnalysisMode, !preventative);
}

void frmStatistics::btnPreventMode_Click() {
  GUI_BreaksEnableDisable(oUser_->breaks_enabled() == 0);
}
void frmStatistics::btnAnalysisMode_Click() {
  GUI_BreaksEnableDisable(oUser_->breaks_enabled() == 0);
}
void frmStatistics::toggle_mode() {
  catch_up();
  guarded("mode", [&] { GUI_BreaksEnableDisable(oUser_->breaks_enabled() == 0); });
}

void frmStatistics::quit_program() {
  QMetaObject::invokeMethod(
      this, [this] { request_shutdown(); }, Qt::QueuedConnection);
}

void frmStatistics::dtUsageDaily_Change() {
  const QTime picked = dtUsageDaily->time();
  oUser_->usage_threshold = static_cast<std::int16_t>(picked.hour() * 60 + picked.minute());
  oUser_->settings_save();
}

void frmStatistics::Command1_Click() {
  lblDebugPattern->setVisible(true);
  lblDebugSchedule->setVisible(false);
}

void frmStatistics::Command3_Click() {
  lblDebugPattern->setVisible(false);
  lblDebugSchedule->setVisible(true);
}

void frmStatistics::hHistory_Click() {
  catch_up();
  if (!oUser_) return;
  if (!history_) {
    HistoryView::Source source;
    source.database = options_.services->application_folder / std::string(kLiveDatabaseName);
    source.machine = oUser_->name_machine;
    source.user = oUser_->name_logon;
    source.live = [this] {
      const LocalTime now = options_.services->clock.now();
      return LiveDay{
          {now.year, now.month, now.day}, oUser_->usage_get_pattern(), oUser_->usage_threshold};
    };
    // A window of its own: a year of days needs more room than the pages have.
    history_ = std::make_unique<HistoryView>(std::move(source), this);
    history_->setWindowIcon(windowIcon());
  }
  history_->show();
  history_->raise();
  history_->activateWindow();
}

QColor frmStatistics::usage_today_colour() const {
  return lblUsageToday->palette().color(QPalette::WindowText);
}

void frmStatistics::hConfigure_Click() {
  catch_up();
  // The tray menu calls this outside any guard of its own.
  guarded("Configure Messages", [&] {
    if (oUser_) frmConfiguration::open(*oUser_, *this, this);
  });
}

void frmStatistics::lock_for_configuration() {
  configuration_locked_ = true;
  if (built_) show_configuration_lock(true);
  if (frmMenu_) frmMenu_->lock_configuration_items(true);
}

void frmStatistics::unlock_after_configuration() {
  configuration_locked_ = false;
  if (built_) show_configuration_lock(false);
  if (frmMenu_) frmMenu_->lock_configuration_items(false);
}

void frmStatistics::show_configuration_lock(bool locked) {
  btnAnalysisMode->setEnabled(!locked);
  btnPreventMode->setEnabled(!locked);
}

void frmStatistics::open_link(LinkLabel* link, const std::function<void()>& click_handler) {
  guarded(link->objectName().toStdString(), [&] {
    if (click_handler) click_handler();
    if (!link->url.empty() && oUser_) oUser_->oFunctions().f_openbrowser(link->url);
  });
}

// ---------------------------------------------------------------------------------------
// The break dispatch

void frmStatistics::breakDue(const std::int16_t& breakType, const std::int32_t& breakDuration,
                             const std::string& breakMessage, const std::int16_t& breakCancel,
                             const std::int16_t& breakManual) {
  oUser_breakDue(breakType, breakDuration, breakMessage, breakCancel, breakManual);
}

void frmStatistics::oUser_breakDue(std::int16_t breakType, std::int32_t breakDuration,
                                   const std::string& breakMessage, std::int16_t breakCancel,
                                   std::int16_t breakManual) {
  if (break_active()) return;
  if (built_) show_break_lock(true);
  setWindowIcon(frmMenu_->picIcons[frmMenu::kBreakIcon]);
  frmMenu_->set_break_items_enabled(false);
  frmMenu_->ShellTrayModifyIcon();
  // A dialog that is not open is not created here.
  if (frmConfiguration* dialog = frmConfiguration::instance()) dialog->set_save_enabled(false);
  if (!frmMessage_) {
    frmMessage_ = std::make_unique<frmMessage>(*oUser_, options_.services->clock);
    frmMessage_->set_break_end_listener(this);
  }
  BreakRequest request;
  request.breakType = breakType;
  request.breakStart = oUser_->oFunctions().f_now2mins();
  request.secsDuration = static_cast<double>(breakDuration);
  request.strMessage = breakMessage;
  request.cancel = breakCancel != 0;
  request.breakManual = breakManual;
  request.postpone = oUser_->raised_break_postponable();
  request.postponed = oUser_->raised_break_postponements();
  frmMessage_->open_break(request);
  play_break_sound("bell", tr("A break starts"));
}

void frmStatistics::play_break_sound(const char* event_id, const QString& description) {
  if (oUser_->break_sound() == kFlagFalse) return;
  if (!break_sound_) break_sound_ = std::make_unique<EventSound>();
  break_sound_->play(event_id, description.toStdString());
  oUser_->oLogWriter().writeData(std::string("Break sound :: ") + event_id);
}

void frmStatistics::break_time_over() {
  // The user who looked away may go back to work.
  play_break_sound("complete", tr("The break is over"));
}

void frmStatistics::show_break_lock(bool locked) {
  for (QWidget* control :
       std::initializer_list<QWidget*>{btnAnalysisMode, btnPreventMode, fpNext, hConfigure}) {
    control->setEnabled(!locked);
  }
}

void frmStatistics::break_ended() {
  if (built_) show_break_lock(false);
  setWindowIcon(frmMenu_->picIcons[frmMenu::kIdleIcon]);
  if (frmConfiguration* dialog = frmConfiguration::instance()) dialog->set_save_enabled(true);
  frmMenu_->set_break_items_enabled(true);
  frmMenu_->ShellTrayModifyIcon();
  // Not the break just taken until the next minute update: the next one, at once.
  frmMenu_->ToolTip(tray_tool_tip(*oUser_));
}

void frmStatistics::look_for_late_tray() {
  // Asking costs a round trip to the display server, so not every second.
  constexpr int kHeartbeatsBetweenLooks = 5;
  if (++heartbeats_without_tray_ % kHeartbeatsBetweenLooks != 0) return;
  const bool found = options_.tray_probe ? options_.tray_probe() : frmMenu::available();
  if (!found) return;
  tray_available_ = true;
  if (built_) lblNoTray->setVisible(false);
  if (frmMenu_) frmMenu_->ShellTrayAttach();
  if (isVisible()) set_skip_taskbar_hint(this);
}

void frmStatistics::oUser_NewDay() {
  usage_over_limit_ = false;
  if (built_) show_usage_colour();
}

void frmStatistics::GUI_MicroPauseNow() {
  catch_up();
  guarded("Micro Pause Now",
          [&] { oUser_->schedule_temporary(oUser_->oFunctions().f_now2mins(), kMicroPause); });
}

void frmStatistics::GUI_RestBreakNow() {
  catch_up();
  guarded("Rest Break Now",
          [&] { oUser_->schedule_temporary(oUser_->oFunctions().f_now2mins(), kRestBreak); });
}

void frmStatistics::toggle_quiet() {
  catch_up();
  constexpr long kQuietSeconds = 3600;
  set_quiet(oUser_->quiet_until() != 0 ? 0 : kQuietSeconds);
}

void frmStatistics::set_quiet(long seconds) {
  catch_up();
  guarded("Quiet for 1 hour", [&] {
    if (seconds <= 0) {
      oUser_->quiet_end();
    } else {
      oUser_->quiet_for(seconds);
    }
    show_quiet_in_tray();
  });
}

// Shown once the tick is over: a break held for the quiet hour is released later in it.
void frmStatistics::quietEnded() { quiet_ended_in_tick_ = true; }

bool frmStatistics::breaks_wait() const {
  return oUser_->quiet_until() != 0 || oUser_->held_break_type() != kNoBreak;
}

void frmStatistics::show_quiet_in_tray() {
  shown_breaks_wait_ = breaks_wait();
  shown_wait_reason_ = oUser_->held_break_reason();
  // The page may not be refreshed for a while: a break shown as the quiet ends locks it.
  if (built_ && oUser_->breaks_enabled() != 0) show_value(lblNextIn, next_break_line(*oUser_));
  if (!frmMenu_) return;
  frmMenu_->show_quiet(oUser_->quiet_until() != 0);
  frmMenu_->ToolTip(tray_tool_tip(*oUser_));
}

void frmStatistics::hide_balloon_tip() {
  if (frmMenu_) frmMenu_->ShellTrayHideBalloonTip();
}

bool frmStatistics::debug_schedule_visible() const {
  return built_ && !lblDebugSchedule->isHidden();
}

void frmStatistics::show_debug_schedule(const std::string& text) {
  if (built_) lblDebugSchedule->setText(qs(text));
}

// ---------------------------------------------------------------------------------------
// Showing, hiding and shutdown

void frmStatistics::show_main_window() {
  catch_up();
  setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
  show();
  raise();
  activateWindow();
}

void frmStatistics::showEvent(QShowEvent* event) {
  // With a tray the window never has a task-bar button; without one the task bar is the
  // way back to a minimised window.
  if (tray_available_) set_skip_taskbar_hint(this);
  QWidget::showEvent(event);
  // The labels were left alone while hidden: they catch up before the window is seen.
  if (!oUser_ || event->spontaneous()) return;
  oUser_->set_rest_texts_wanted(true);
  show_input_line();
  if (oUser_->breaks_enabled() != 0 && !break_active()) refresh_next_message_page();
  GUI_1minuteUpdate();
}

void frmStatistics::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  if (oUser_ && !event->spontaneous()) oUser_->set_rest_texts_wanted(false);
}

void frmStatistics::closeEvent(QCloseEvent* event) {
  if (!closing_for_shutdown_) {
    // The user's close box (every close the program did not ask for itself): hide, or,
    // with nowhere to come back from, minimise.
    event->ignore();
    if (tray_available_) {
      hide();
    } else {
      showMinimized();
    }
    return;
  }
  event->accept();
  Form_Unload();
}

void frmStatistics::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // Hidden once the state change is over: showMinimized() shows the window again right
  // after telling it of the new state.
  if (event->type() == QEvent::WindowStateChange && isMinimized() && tray_available_) {
    QMetaObject::invokeMethod(
        this,
        [this] {
          if (isMinimized()) hide();
        },
        Qt::QueuedConnection);
  }
}

void frmStatistics::request_shutdown() {
  closing_for_shutdown_ = true;
  close();
  Form_Unload();  // a close of a window that was never shown may not reach closeEvent
}

void frmStatistics::Form_Unload() {
  if (unloaded_) return;
  // The seconds a sleeping heartbeat skipped go into the day's row the engine saves.
  if (idle_beat_ && oUser_) idle_beat_->stop();
  unloaded_ = true;
  timSecond->setEnabled(false);
  try {
    frmConfiguration::close_if_open();
    history_.reset();  // it reads the engine
    frmMenu_.reset();
    if (frmMessage_) frmMessage_->unload();
    frmMessage_.reset();
    oUser_.reset();
  } catch (const std::exception& error) {
    report_handler_failure("shutdown", error.what());
  }
  emit unloaded_signal();
}

void frmStatistics::save_before_sleep() {
  if (!oUser_) return;
  // The seconds a sleeping heartbeat skipped are saved too; the suspend is time away.
  if (idle_beat_) idle_beat_->machine_sleeps();
  oUser_->usage_save_now();
}

void frmStatistics::release_engine_at_exit() {
  if (unloaded_) return;
  unloaded_ = true;
  try {
    // The windows may be gone with the display: the engine alone enters the seconds a
    // sleeping heartbeat skipped.
    if (idle_beat_ && idle_beat_->asleep() && oUser_)
      oUser_->settings_tick(kFlagFalse, SkippedSeconds::idle);
    oUser_.reset();
  } catch (const std::exception& error) {
    std::cerr << "lumora: the day's usage could not be saved at exit: " << error.what()
              << std::endl;
  }
}

void frmStatistics::guarded(const std::string& where, const std::function<void()>& handler) {
  try {
    handler();
  } catch (const RegistryError& error) {
    // The file and the reason (a full disk, a read-only folder) say what the user can mend.
    if (!error.notice_key().empty()) {
      // The store has said in words what failed; shown now, and once per file and kind.
      std::cerr << "lumora: " << where << ": " << error.what() << std::endl;
      show_user_notice(error.notice_key(), error.detail());
      return;
    }
    const std::string detail = error.detail().empty() ? "" : ": " + error.detail();
    report_handler_failure(where, error.what() + detail);
  } catch (const std::exception& error) {
    report_handler_failure(where, error.what());
  } catch (...) {
    report_handler_failure(where, "an unknown failure");
  }
}

}  // namespace lumora
