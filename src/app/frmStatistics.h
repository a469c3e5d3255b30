#pragma once

#include <QColor>
#include <QIcon>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/link_label.h"
#include "app/statistics_pages.h"
#include "breakwindow/frmMessage.h"
#include "configuration/frmConfiguration.h"
#include "engine/clsLumora.h"
#include "engine/engine_listener.h"
#include "platform/event_sound.h"
#include "tray/frmMenu.h"

class QCloseEvent;
class QPushButton;

namespace lumora {

class ClockAlarm;
class HeartbeatTimer;
class HistoryView;
class IdleBeat;

// The main window: what its pages (StatisticsPages) show and do, the owner of the engine,
// the load, the heartbeat, the break dispatch, and the shutdown. There is one per process.
class frmStatistics final : public StatisticsPages,
                            public EngineListener,
                            public BreakEndListener,
                            public TrayCommands,
                            public ConfigurationOwner {
  Q_OBJECT

 public:
  // What the window needs from outside: the services the engine is made with, and whether
  // the desktop has a notification area (null: ask the tray).
  struct Options {
    // The services handed to the engine; they must outlive the window.
    const EngineServices* services = nullptr;
    // The services' clock when it can be held: each heartbeat then reads the time once.
    // Null reads the services' clock as it goes.
    const HeldClock* beat_clock = nullptr;
    // Why keyboard activity cannot be observed, or how it is observed when that differs from
    // the keys the probe asks about; shown on the Next Message page. Empty when all is well.
    std::string input_problem;
    // Whether a notification area exists; unset asks frmMenu::available().
    std::optional<bool> tray_available;
    // Asked now and then while there is no notification area, so one that appears later
    // (a panel that starts after the program) is picked up; null asks frmMenu::available().
    std::function<bool()> tray_probe;
    // The help page installed with the program, opened by "Online Help" when no help
    // address is configured; empty for none.
    std::filesystem::path help_page;
    // One line for the Configure page when keyboard activity is only partly seen (a Wayland
    // session); empty for none.
    std::string activity_notice;
    // What wakes the heartbeat at its next duty while it sleeps because nobody types; it
    // must outlive the window. Null keeps the heartbeat beating every second.
    ClockAlarm* idle_alarm = nullptr;
    // Milliseconds on a clock that stands still while the machine is suspended; with the
    // services' boot clock it tells a suspend during that sleep that logind did not announce.
    // Null: every such sleep is taken as idle.
    std::function<std::int64_t()> monotonic_ms;
  };

  explicit frmStatistics(Options options, QWidget* parent = nullptr);
  ~frmStatistics() override;

  // --- the public surface other windows use ---
  // The engine; valid from load step 2 until shutdown.
  clsLumora& oUser() { return *oUser_; }
  bool has_engine() const { return oUser_ != nullptr; }
  // The services the window was made with (its clock among them).
  const EngineServices& services() const { return *options_.services; }
  // Today's keyboard use in minutes as the Keyboard Usage page last showed it (the minute
  // views refresh it).
  std::int16_t usage_today_minutes() const { return usage_today_minutes_; }
  // Refreshes the once-a-minute views (online update, today's usage, the usage strip).
  void GUI_1minuteUpdate();
  // Switches to Preventative (true) or Analysis (false) mode and saves the settings.
  void GUI_BreaksEnableDisable(bool bEnable);
  void GUI_RestBreakNow() override;
  void GUI_MicroPauseNow() override;
  void cmdInternet_Click() {}
  // Opens the configuration dialog, not modal and owned by this window, or brings the
  // open one to the front.
  void hConfigure_Click() override;
  // Online reporting: with an account, points hInternet at the report (the link then
  // opens it); without one, runs the sign-up dialogue of modal boxes.
  void hInternet_Click() override;
  // The title of every box of the sign-up dialogue: the program's file name without its
  // extension.
  static QString dialogue_title();

  // --- start-up, heartbeat, shutdown ---
  // The load sequence; throws what the engine throws (the caller reports it and ends).
  void Form_Load();
  // The load sequence followed by showing the window unless it starts hidden.
  void Show();
  // What each expiry of the heartbeat runs: one heartbeat (the keyboard sample, the engine
  // tick and the views), and while nobody types, maybe the heartbeat's sleep.
  void timSecond_Timer();
  // The user reaches for something that reads or changes the engine: a heartbeat that
  // sleeps because nobody types first enters the seconds it skipped, then runs again.
  void catch_up();
  // The machine has woken from a suspend: the seconds since the last beat were time away.
  void machine_woke();
  // The heartbeat's sleep while nobody types; null when the window has no alarm for it.
  IdleBeat* idle_beat() const { return idle_beat_.get(); }
  // Runs the orderly shutdown once (configuration dialog, tray, break window, engine).
  // Further calls do nothing.
  void Form_Unload();
  // A close asked for by the platform (a signal, the session ending): the orderly
  // shutdown, however the window is shown.
  void request_shutdown();
  bool unloaded() const { return unloaded_; }
  // Saves today's pattern and the day's row now: the machine is about to sleep. Throws what
  // the registry save throws.
  void save_before_sleep();
  // Releases the engine, which saves the day's row, and touches no window: for a process
  // that ends without the shutdown (the toolkit exits when the X server goes away).
  void release_engine_at_exit();
  // True when the load sequence chose to start hidden (a later run with a tray).
  bool starts_hidden() const { return starts_hidden_; }
  // Whether the pages and their controls exist. They are built when the window is first
  // shown: a program that only has its tray icon holds no page, picture or measured text.
  // Until then every control pointer of StatisticsPages is null.
  bool built() const { return built_; }
  void setVisible(bool visible) override;
  bool tray_available() const { return tray_available_; }

  // --- the break dispatch (engine events) ---
  void oUser_breakDue(std::int16_t breakType, std::int32_t breakDuration,
                      const std::string& breakMessage, std::int16_t breakCancel,
                      std::int16_t breakManual);
  void oUser_NewDay();

  // --- the other windows, created on first use ---
  frmMenu* tray() const { return frmMenu_.get(); }
  frmMessage* break_window() const { return frmMessage_.get(); }
  bool break_active() const { return frmMessage_ && frmMessage_->breakActive != 0; }
  HeartbeatTimer* timSecond = nullptr;

  // --- handlers of the controls ---
  void btnPreventMode_Click();
  void btnAnalysisMode_Click();
  void dtUsageDaily_Change();
  void Command1_Click();
  void Command3_Click();
  // Opens the History window, made on first use.
  void hHistory_Click();
  // The History window, or null until it is first opened.
  HistoryView* history_view() const { return history_.get(); }

  // The text colour lblUsageToday has now.
  QColor usage_today_colour() const;
  // The program name and version text of the About page.
  static std::string version_text(const std::string& program_file_name, int major, int minor,
                                  int revision);
  // The tray icon's tooltip: how long until the next break and when it is ("Lumora: Micro
  // Pause in 7 min (10:30)"), or "Lumora" while there is no next break to name (Analysis
  // mode, before the first tick); while breaks are held, that they wait ("Lumora: Quiet until
  // 11:30; breaks wait").
  static std::string tray_tool_tip(const clsLumora& engine);
  // The Next Message page's line of how long is left ("Micro Pause in 7 minutes"), or that
  // breaks wait while quiet; empty before the first tick.
  static QString next_break_line(const clsLumora& engine);

  // --- EngineListener ---
  void breakDue(const std::int16_t& breakType, const std::int32_t& breakDuration,
                const std::string& breakMessage, const std::int16_t& breakCancel,
                const std::int16_t& breakManual) override;
  void newDay() override { oUser_NewDay(); }
  void quietEnded() override;
  void hide_balloon_tip() override;
  bool debug_schedule_visible() const override;
  void show_debug_schedule(const std::string& text) override;

  // --- BreakEndListener ---
  void break_ended() override;
  void break_time_over() override;

  // --- TrayCommands ---
  void show_main_window() override;
  void toggle_mode() override;
  // "Quiet for 1 hour": planned breaks wait for an hour, or no longer when it is unticked.
  void toggle_quiet() override;
  // Lumora's own quiet time for `seconds` from now (a new end for one that runs), or, with
  // 0, its end; the tray's tick and tooltip follow.
  void set_quiet(long seconds);
  // Runs request_shutdown once the menu's click is over (the shutdown destroys the menu).
  void quit_program() override;
  // The buttons of the one-minute notice, for the break it announced.
  void start_announced_break() override;
  void postpone_announced_break() override;
  QIcon main_window_icon() const override { return windowIcon(); }

  // --- ConfigurationOwner ---
  QIcon window_icon() const override { return windowIcon(); }
  void lock_for_configuration() override;
  void unlock_after_configuration() override;

 signals:
  // The shutdown has run; the program may end.
  void unloaded_signal();
  // A heartbeat is over: the engine's statistics and the windows are up to date.
  void heartbeat_done();

 protected:
  // The user's close box hides the window; only request_shutdown's close shuts down.
  void closeEvent(QCloseEvent* event) override;
  // A minimised window hides itself (when there is a tray to bring it back).
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  // Whole minutes from now to the next break's minute, over midnight where it is tomorrow's.
  static int minutes_to_next_break(const clsLumora& engine);
  // While breaks are held (the quiet hour, or the desktop's quiet): that they wait; else empty.
  static QString quiet_text(const clsLumora& engine);
  // The user's words for a call source's reason ("microphone in use"); empty for the others.
  static QString call_text(const std::string& reason);
  // Whether breaks wait now: the quiet hour, or a break held for the desktop's quiet.
  bool breaks_wait() const;
  void ensure_built();
  // What the controls do: each control's signal to its handler, run under a guard.
  void connect_controls();
  // Puts the engine's state into freshly built controls, as the load did.
  void show_engine_state();
  void show_mode_in_controls(bool preventative);
  void show_break_lock(bool locked);
  void show_configuration_lock(bool locked);
  void show_usage_colour();
  // Whether a once-a-second or once-a-minute text would be seen: hidden labels are left alone.
  bool views_visible() const { return built_ && isVisible(); }
  void set_up_views_at_load();
  void set_up_usage_picker();
  void refresh_next_message_page();
  void refresh_next_message_page_in_words(const clsLumora& engine);
  void show_input_line();
  // One heartbeat, the seconds before it entered as `skipped`: whether it saw input, or
  // nothing when the clock's second had its heartbeat already.
  std::optional<bool> heartbeat(SkippedSeconds skipped);
  // Whether nothing on the screen or pending needs a heartbeat every second now.
  bool heartbeat_may_sleep() const;
  // The next moment (serial date) a heartbeat must come while nobody types: the engine's
  // duties and the window's own (the one-minute warning, the debug log's minute line).
  std::optional<double> next_heartbeat_duty() const;
  std::optional<double> one_minute_warning_moment() const;
  std::optional<double> debug_minute_line_moment() const;
  void one_minute_warning();
  // Withdraws the one-minute notice once the break it announced will not come at its minute
  // (started, put off, dropped, quiet, Analysis mode, rest taken).
  void withdraw_stale_notice();
  // The sound theme's `event_id`, when the user asked for break sounds; the description is
  // what a sound server's volume control shows for it.
  void play_break_sound(const char* event_id, const QString& description);
  void debug_heartbeat_extras();
  void set_mode_button_selected(QPushButton* button, bool selected);
  void show_mode_on_buttons();
  // While there is no notification area: looks for one every few heartbeats and, once
  // found, puts the icon there and lets the window hide into it again.
  void look_for_late_tray();
  // The quiet item's tick and the tooltip follow Lumora's own quiet time.
  void show_quiet_in_tray();
  // Runs a handler at the top of an event: a failure is reported and the program goes on.
  void guarded(const std::string& where, const std::function<void()>& handler);
  void open_link(LinkLabel* link, const std::function<void()>& click_handler);
  void run_sign_up_dialogue();
  // Asks the engine for an account while a box says that it waits; nothing when the user
  // cancels or the program shuts down meanwhile. The heartbeat goes on all along.
  std::optional<double> request_account(const std::string& email);
  // Points the help and newer-versions links where they can go: the configured addresses,
  // else the installed help page, and hides the newer-versions link with nowhere to go.
  void set_up_help_links();
  void open_help_page();

  Options options_;
  std::unique_ptr<clsLumora> oUser_;
  std::unique_ptr<frmMenu> frmMenu_;
  std::unique_ptr<frmMessage> frmMessage_;
  // Made at the first sound: with the setting off libcanberra is never loaded.
  std::unique_ptr<EventSound> break_sound_;
  std::unique_ptr<HistoryView> history_;
  std::unique_ptr<IdleBeat> idle_beat_;
  QColor normal_text_colour_;
  bool tray_available_ = false;
  // The engine ended the quiet hour during the running tick.
  bool quiet_ended_in_tick_ = false;
  // Whether the tooltip and the page last said that breaks wait.
  bool shown_breaks_wait_ = false;
  std::string shown_wait_reason_;  // and why
  // The break the one-minute notice announced, while the notice may be showing.
  struct AnnouncedBreak {
    std::int16_t type;
    std::int16_t minute;
  };
  std::optional<AnnouncedBreak> announced_;
  int heartbeats_without_tray_ = 0;
  bool starts_hidden_ = false;
  bool unloaded_ = false;
  bool closing_for_shutdown_ = false;
  bool sign_up_open_ = false;  // the sign-up dialogue's boxes are showing
  bool built_ = false;
  bool configuration_locked_ = false;
  // Today's usage went above the daily limit: its label is red until the day changes.
  bool usage_over_limit_ = false;
  std::int16_t usage_today_minutes_ = 0;
  // The second of the latest heartbeat: a second is counted once, whatever wakes the beat.
  std::optional<LocalTime> last_heartbeat_;
};

}  // namespace lumora
