#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/break_table.h"
#include "engine/break_types.h"
#include "engine/day_pattern.h"
#include "engine/engine_listener.h"
#include "engine/engine_services.h"
#include "engine/held_break.h"
#include "engine/keyboard_history.h"
#include "engine/serial_seconds.h"
#include "persistence/clsRegistry.h"
#include "persistence/usage_database.h"
#include "util/clsFunctions.h"

namespace lumora {

class clsLogWriter;   // persistence/clsLogWriter.h
struct UsageRecord;   // online/soap_message.h
class SoapExchange;   // online/clsSOAP.h
struct WebUploadRun;  // engine/web_exchanges.h
struct WebSignUpRun;  // engine/web_exchanges.h

// Flags as the engine stores and passes them.
inline constexpr std::int16_t kFlagTrue = -1;
inline constexpr std::int16_t kFlagFalse = 0;
constexpr std::int16_t as_flag(bool value) { return value ? kFlagTrue : kFlagFalse; }

// How the last break of a type was last noted (its "...endenglish" sentence): none yet, a
// check that found enough rest, or the end of a break window. The windows word the sentence
// again from this and the time, in the user's language.
inline constexpr std::int16_t kBreakNoteNone = 0;
inline constexpr std::int16_t kBreakNoteChecked = 1;
inline constexpr std::int16_t kBreakNoteEnded = 2;

// break1_mark_unit codes.
inline constexpr std::int32_t kUnitSeconds = 0;
inline constexpr std::int32_t kUnitMinutes = 1;
inline constexpr std::int32_t kUnitHours = 2;

// The debug switch looked for on the command line.
inline constexpr const char* kDebugSwitch = "fsbe55whxkc";

// How the seconds that passed without a tick of their own, between the previous tick and
// this one, are entered: as time the program did not see (a suspend, a stopped process), or
// as idle seconds of a program that left its heartbeat off while nobody typed.
enum class SkippedSeconds { away, idle };

// The break engine: settings and derived values, the keyboard history and the day's usage
// pattern, the day's break table, the statistics the windows show, and the usage database.
// It does nothing on its own: the main window calls settings_tick once a second and the
// engine answers through its EngineListener.
class clsLumora {
 public:
  // Creation: reads the debug switch, opens (creating from lme.lmt when needed) the usage
  // database in the application folder, restores today's pattern from the registry.
  // Throws when neither a usable lme.lml nor lme.lmt exists or the database cannot open.
  explicit clsLumora(const EngineServices& services);
  // Saves the day's row to the database, then releases the connection and the utilities.
  ~clsLumora();
  clsLumora(const clsLumora&) = delete;
  clsLumora& operator=(const clsLumora&) = delete;

  // The receiver of breakDue, newDay and the tray/debug-label requests; null for none.
  void set_listener(EngineListener* listener) { listener_ = listener; }
  EngineListener* listener() const { return listener_; }

  // --- public variables ---
  std::int16_t LM_DEBUG = kFlagFalse;
  std::string name_internet;  // client number as decimal text, "0" without an account
  std::string name_machine;
  std::string name_logon;
  std::int16_t break1_cancel = kFlagFalse;
  std::int16_t break2_cancel = kFlagFalse;
  std::int16_t break1_postpone = kFlagFalse;
  std::int16_t break2_postpone = kFlagFalse;
  std::int16_t application_first = kFlagFalse;
  double application_started = 0;       // serial date
  std::int16_t usage_threshold = 0;     // daily usage limit, minutes
  double stats_last_micropauseend = 0;  // serial date
  std::string stats_last_micropauseendenglish;
  std::int16_t stats_last_micropauseendnote = kBreakNoteNone;
  double stats_last_restbreakend = 0;  // serial date
  std::string stats_last_restbreakendenglish;
  std::int16_t stats_last_restbreakendnote = kBreakNoteNone;
  double stats_secs_nextbreakthreshold = 0;
  std::string stats_secs_nextbreakthresholdenglish;
  double stats_secs_currentbreak = 0;
  double stats_secs_sincelastbreak = 0;
  std::string stats_secs_currentbreakenglish;
  double stats_secs_longestbreak = 0;
  std::string stats_secs_longestbreakenglish;
  std::int16_t stats_next_breaktype = kNoBreak;
  std::string stats_next_breaktypeenglish;
  double stats_next_breakduration = 0;
  std::string stats_next_breakdurationenglish;
  std::int16_t stats_next_breakdue = 0;  // minute of the day
  std::string stats_next_breakdueenglish;
  std::int16_t stats_next_breakrequired = kFlagFalse;
  std::string stats_next_breakrequiredenglish;
  std::string web_URL_upload;
  std::string web_URL_authenticate;
  std::string web_URL_register;
  std::string web_URL_newer_versions;
  std::string web_URL_online_help;
  // The utility object shared by everyone who reaches the engine.
  clsFunctions& oFunctions() { return *functions_; }
  const clsFunctions& oFunctions() const { return *functions_; }
  // The debug log writer; stores lines only in debug mode.
  clsLogWriter& oLogWriter() { return *log_writer_; }

  // --- next break (today's table from the current minute on) ---
  // Type code of the next open break today; 0 when none.
  std::int16_t next_break_type() const;
  // Its minute of the day; 0 when none.
  std::int16_t next_break_time() const;
  // Its length in seconds; 0 when none.
  std::int32_t next_break_duration() const;

  // --- keyboard history and usage pattern ---
  // Rest over the last secondsPeriod seconds: continuousType 1 = longest rest (pairs of
  // neighbouring idle seconds), 2 = rest going on now, other = 0. A period of 7200 or more
  // is set to 7199 in the caller's variable.
  double usage_get_continuous(double& secondsPeriod, std::int16_t continuousType) const;
  // Activity over the last secondsRequired seconds (at most 7200; throws std::out_of_range
  // beyond): usageType 1 = percentage of active seconds (2 decimals), 2 = count, other = 0.
  float usage_get_instant(double& secondsRequired, std::int16_t usageType) const;
  // A total of today's pattern: 1 active minutes, 2 first active minute, 3 last active
  // minute, 4 longest usage in minutes, 5 longest stretch without use; other = 0.
  std::int16_t usage_get_daily(std::int16_t iArg) const;
  // Today's pattern, 1440 characters of "X", "L" and "A".
  std::string usage_get_pattern() const;
  // Whether the next break is still needed; refreshes every next-break statistic. Called
  // once per tick by settings_tick; the windows read the statistics it leaves.
  std::int16_t usage_due();
  // Whether anyone reads the rest texts (stats_secs_currentbreakenglish and
  // stats_secs_longestbreakenglish) every second: their numbers change every second of rest,
  // so with the main window hidden usage_due leaves them until asked. Switching on, and
  // every break raised, brings them up to date.
  void set_rest_texts_wanted(bool wanted);
  bool rest_texts_wanted() const { return rest_texts_wanted_; }

  // --- online reporting ---
  // The user's report address, or the empty text without an account.
  std::string web_URL_report() const;

  // --- settings properties (a write stores the value unchanged unless noted) ---
  // Fixed Rest Break minutes, e.g. "600,900". A write trims and sorts the text
  // (f_sortstring); it throws ConversionError, storing nothing, on an item that is not a
  // whole number.
  const std::string& break2_schedule() const { return break2_schedule_; }
  void break2_schedule(const std::string& value);
  // Preventative mode (true) or Analysis mode (false).
  std::int16_t breaks_enabled() const { return breaks_enabled_; }
  void breaks_enabled(std::int16_t value) { breaks_enabled_ = value; }
  // Unit of break1_mark_value: 0 seconds, 1 minutes, 2 hours.
  std::int32_t break1_mark_unit() const { return break1_mark_unit_; }
  void break1_mark_unit(std::int32_t value) { break1_mark_unit_ = value; }
  // Derived by settings_change: Rest Break length in seconds.
  std::int32_t break2_mark_seconds() const { return break2_mark_seconds_; }
  void break2_mark_seconds(std::int32_t value) { break2_mark_seconds_ = value; }
  // Derived by settings_change: Micro Pause length in seconds.
  std::int32_t break1_mark_seconds() const { return break1_mark_seconds_; }
  void break1_mark_seconds(std::int32_t value) { break1_mark_seconds_ = value; }
  // Derived by settings_change: work between Micro Pauses in seconds.
  std::int32_t break1_space_seconds() const { return break1_space_seconds_; }
  void break1_space_seconds(std::int32_t value) { break1_space_seconds_ = value; }
  // 1 repeating Rest Breaks, 2 Rest Breaks at the fixed times of break2_schedule.
  std::int32_t break2_type() const { return break2_type_; }
  void break2_type(std::int32_t value) { break2_type_ = value; }
  const std::string& break2_message() const { return break2_message_; }
  void break2_message(const std::string& value) { break2_message_ = value; }
  // Rest Break length in minutes.
  std::int32_t break2_mark_value() const { return break2_mark_value_; }
  void break2_mark_value(std::int32_t value) { break2_mark_value_ = value; }
  // A repeating Rest Break replaces every this-many-th Micro Pause.
  std::int32_t break2_space_value() const { return break2_space_value_; }
  void break2_space_value(std::int32_t value) { break2_space_value_ = value; }
  const std::string& break1_message() const { return break1_message_; }
  void break1_message(const std::string& value) { break1_message_ = value; }
  // Micro Pause length in break1_mark_unit.
  std::int32_t break1_mark_value() const { return break1_mark_value_; }
  void break1_mark_value(std::int32_t value) { break1_mark_value_ = value; }
  // Minutes of work between Micro Pauses.
  std::int32_t break1_space_value() const { return break1_space_value_; }
  void break1_space_value(std::int32_t value) { break1_space_value_ = value; }

  // Whether a planned break that falls due while a full-screen program has the focus or
  // do-not-disturb is on waits until that ends (true by default).
  std::int16_t break_hold_quiet() const { return break_hold_quiet_; }
  void break_hold_quiet(std::int16_t value) { break_hold_quiet_ = value; }
  // Whether the desktop's sound theme plays a sound when a break starts and when it has run
  // its time (false by default).
  std::int16_t break_sound() const { return break_sound_; }
  void break_sound(std::int16_t value) { break_sound_ = value; }
  // Whether a planned break waits during a call: while the microphone or camera is in use,
  // another program keeps the desktop awake or a listed program runs (true by default).
  std::int16_t break_hold_calls() const { return break_hold_calls_; }
  void break_hold_calls(std::int16_t value) { break_hold_calls_ = value; }
  // The programs during which breaks wait, as the setting stores them ("zoom, obs"); they
  // count only while break_hold_calls is on.
  const std::string& break_hold_programs() const { return break_hold_programs_; }
  void break_hold_programs(const std::string& value) { break_hold_programs_ = value; }

  // --- quiet time and held breaks ---
  // Lumora's own quiet time: planned breaks wait for `seconds` from now, then it ends by
  // itself (quietEnded). Independent of break_hold_quiet: the user asked for it.
  void quiet_for(long seconds);
  // Ends Lumora's own quiet time at once; a waiting break is looked at by the next tick.
  void quiet_end();
  // The serial date at which Lumora's own quiet time ends; 0 when it is not quiet.
  double quiet_until() const { return held_.quiet_until(); }
  // The type of the planned break waiting for the quiet to end; kNoBreak when none.
  std::int16_t held_break_type() const { return held_.type(); }
  // Why the waiting break waits, as last asked (the debug log's words: "microphone in use");
  // empty when none waits.
  std::string held_break_reason() const { return held_.reason(); }
  // Why a planned break falling due `seconds` from now would be held, as far as can be told
  // now: Lumora's own quiet time when it still runs then, else the desktop's quiet as it is
  // now (only when break_hold_quiet is on); empty when the break would be shown. It may ask
  // the desktop, so it is for a rare moment such as the one-minute warning.
  std::string quiet_reason_in(long seconds);

  // --- postponed breaks (postponed_break.cpp) ---
  // Whether the break being raised now (asked inside breakDue) may be put off: its
  // breakN_postpone setting is on, the user did not ask for it, and it was put off fewer
  // than kPostponeLimit times.
  bool raised_break_postponable() const;
  // How often the break being raised now was put off already (asked inside breakDue).
  int raised_break_postponements() const { return raised_.postponed; }
  // Puts off a planned break of `type` whose window the user closed with Postpone, after it
  // had been put off `postponed_before` times: it comes back kPostponeSeconds from now if it
  // is still needed then. The day's table stays as it is. Refused (false) when the setting
  // is off or the limit is reached. The window says which break it shows: the engine may
  // have raised another one meanwhile that the dispatcher dropped.
  bool postpone_break(std::int16_t type, int postponed_before);
  // The type of the break put off and not yet back; kNoBreak when none.
  std::int16_t postponed_break_type() const { return postponed_ ? postponed_->type : kNoBreak; }
  static constexpr long kPostponeSeconds = 5 * 60;
  static constexpr int kPostponeLimit = 2;

  // --- the break the one-minute notice announced (announced_break.cpp) ---
  // Whether the planned break of `type` at `minute` of today is still to come as far as is
  // known now: Preventative mode, not quiet, its row not yet dealt with, and still needed.
  bool announced_break_open(std::int16_t type, std::int16_t minute) const;
  // Whether the notice may offer to put it off: the break window's rule for a break that
  // was not put off before.
  bool announced_break_postponable(std::int16_t type, std::int16_t minute) const;
  // The user asked the notice to start the announced break now: its minute is passed over
  // and the next tick deals with it as that minute would have. False when it is no longer
  // to come.
  bool start_announced_break(std::int16_t type, std::int16_t minute);
  // The user put the announced break off from the notice: as postpone_break does for the
  // break window, and its minute is passed over. False when refused.
  bool postpone_announced_break(std::int16_t type, std::int16_t minute);

  // --- recalculation and the break table ---
  // Today's break table as it stands (the debug page and tests read it).
  const BreakTable& break_table() const { return break_table_; }
  // Recomputes the derived values and rebuilds today's break table. Called after the
  // settings are loaded or saved and at each day change.
  void settings_change();
  // With fixed-time Rest Breaks, closes the Micro Pauses around each Rest Break from the
  // current minute on; otherwise only logs.
  void schedule_pad();
  // Enters a break of type iType (1 or 2) asked for by the user at minute iStartTime;
  // the next tick in Preventative mode shows it. Throws std::out_of_range for a minute
  // outside 0..4000.
  void schedule_temporary(std::int16_t iStartTime, std::int16_t iType);
  // The heartbeat: the main window calls it once a second with the keyboard probe's result
  // (any non-zero value counts as use). Raises breakDue / newDay through the listener.
  // Seconds that passed unseen since the previous tick (suspend, a stopped process, a busy
  // thread) enter the keyboard history as idle first; a wall clock that was set is no gap.
  // With SkippedSeconds::idle the seconds since the previous tick are idle seconds of a
  // running program: their minutes read as running, as ticks would have made them.
  void settings_tick(std::int16_t keyboardUsage, SkippedSeconds skipped = SkippedSeconds::away);
  // The next moment (serial date) at which a tick must come even while nobody types: a
  // break's minute, the upload moment, the hour's row, the day's change, the end of the own
  // quiet time or of a postponement, the bounded save of idle minutes. Nothing while the
  // engine needs every second (a break waits, an exchange runs, no tick came yet).
  std::optional<double> next_duty() const;
  // How many seconds passed unseen before the latest tick; 0 when it came on time.
  long long tick_gap_seconds() const { return tick_gap_seconds_; }
  // Saves today's pattern to the registry and the day's row to the database at once, for a
  // moment the tick cannot foresee (the machine going to sleep). A registry failure reaches
  // the caller; the database save absorbs its own.
  void usage_save_now();
  // Pushes the break types after minute insertPoint later by insertLength minutes.
  // Throws std::out_of_range when a row it would touch lies outside the table.
  void schedule_insert(std::int16_t insertPoint, std::int16_t insertLength);
  // Pulls the breaks earlier by removeLength minutes. Throws std::out_of_range for a
  // negative length.
  void schedule_remove(std::int16_t removeLength);

  // --- settings store ---
  // Reads every setting from the registry, then calls settings_change.
  void settings_load();
  // Writes the user-editable settings and the client number to the registry.
  void settings_save();

  // --- online reporting ---
  // Asks the web service for an account for the address and waits for the answer; the new
  // client number, or 0. Holds the caller: the windows use the three calls below instead.
  double web_new(std::string& sEmail);
  // Starts asking for an account and returns at once. An upload still sending is
  // abandoned (its days go at the next upload): every stored day is about to change its
  // client, and only one exchange runs at a time.
  void web_new_start(const std::string& sEmail);
  // Nothing while the request of web_new_start runs (or when none was started); then, once,
  // the new client number or 0, with everything web_new stores already stored.
  std::optional<double> web_new_result();
  // Abandons the request of web_new_start: nothing is stored.
  void web_new_cancel();
  // Whether an upload is still sending days.
  bool web_upload_running() const;

 private:
  friend class clsLumoraInspector;  // tests read the private state through this

  // --- keyboard history and usage pattern (usage_pattern.cpp) ---
  // Records one second into the history and into today's pattern.
  void usage_record(std::int16_t keyboardUsage);
  // Records seconds the heartbeat could not see as idle, into the history only (their
  // minutes keep "no data").
  void usage_record_unseen(long long seconds);

  // --- break table (schedule.cpp) ---
  // The settings the table is planned from, as they are now.
  BreakPlan break_plan() const;
  void schedule_build();
  void schedule_scheduled();
  // Shows the table on the debug label; with flag 1 also writes it to debug/ as a file.
  void schedule_debug(std::int16_t flag);
  // Row of the next open break from the current minute on, or -1.
  int next_open_row() const { return break_table_.next_open_row(oFunctions().f_now2mins()); }
  std::int32_t break_length(std::int16_t type) const;

  // --- tick helpers ---
  void tick_day_change();
  void tick_periodic_saves(const std::optional<SkippedSpan>& idle_span);
  // The hourly upload moment: saves the day's row, then uploads, when web_upload_due.
  void tick_upload_moment();
  void tick_current_minute(std::int16_t due);
  // A break asked for after the last tick of its minute, which no tick of that minute saw;
  // kNoBreak when there is none. Its row counts as handled once asked.
  std::int16_t take_late_request();
  // A tick's reading of the two clocks.
  struct TickReading {
    double wall;  // serial date
    std::int64_t boot_ms;
  };
  // Seconds since the previous tick that had no tick of their own.
  long long tick_measure_gap();
  // The seconds an idle stretch skipped; empty when the tick came on time or the skipped
  // seconds were time away.
  std::optional<SkippedSpan> skipped_idle_span(const std::optional<TickReading>& previous,
                                               SkippedSeconds skipped) const;
  // Marks the minutes of the skipped idle seconds that belong to the pattern's day as
  // running, as the ticks of those seconds would have.
  void usage_record_idle(const SkippedSpan& span);
  // Raises breakDue for a break of `type` (1 or 2); manual is a flag; postponed counts how
  // often this break was put off already.
  void raise_break(std::int16_t type, std::int16_t manual, int postponed = 0);
  // Records that the rest already taken counts as the break of `type`.
  void record_break_check(std::int16_t type);

  // --- held breaks (quiet_hold.cpp) ---
  // Why breaks are held now (own quiet time first, then the quiet source when
  // break_hold_quiet is on); empty when they are not.
  std::string quiet_reason();
  // The full-screen program or do-not-disturb, when break_hold_quiet is on, else a call or a
  // listed program, when break_hold_calls is on; empty otherwise.
  std::string desktop_quiet_reason();
  // Ends Lumora's own quiet time once it is over and raises quietEnded.
  void tick_own_quiet_end();
  // A planned break of the current minute met a held one: false when the new break is
  // covered by the held one and goes no further.
  bool planned_break_meets_held(std::int16_t type);
  // Holds a planned break that is shown now when it is quiet; true when held.
  bool hold_if_quiet(std::int16_t type, int postponed = 0);
  // Once a tick: a held break is shown, or let pass when the rest made it unnecessary, once
  // the quiet has ended; a Rest Break is shown at the hold limit in any case.
  void tick_held_break();
  void drop_held_break(const std::string& why);
  // The waiting break still waits, now for `reason`: logged when the reason changed.
  void note_held_reason(std::string reason);
  // Whether a planned break of `type`, put off `postponed_before` times, may be put off.
  bool postpone_allowed(std::int16_t type, int postponed_before) const;
  // A planned break of the current minute met a postponed one: false when the new break is
  // covered by the postponed one and goes no further.
  bool planned_break_meets_postponed(std::int16_t type);
  // Once a tick: a postponed break whose time has come is shown, held, or let pass when the
  // rest made it unnecessary.
  void tick_postponed_break();
  void drop_postponed_break(const std::string& why);
  // Once a tick: the announced break the user started from the notice.
  void tick_started_early();
  // The keyboard-rest rule of usage_due for a break of `type`: whether it is still needed.
  bool break_needed(std::int16_t type) const;
  // Seconds since the last break that counts for a break of `type` (usage_due's period).
  double break_period(std::int16_t type) const;
  // Whole seconds from a serial date to now (second boundaries crossed).
  long long seconds_since(double serial) const;
  double now() const { return services_.clock.now_serial(); }

  // --- online reporting ---
  // Whether this tick is an upload moment: second 1 of the minute given by the client
  // number (modulo 60), or of every odd minute for client 73; never without a client.
  bool web_upload_due() const;
  bool web_upload_due_at(const LocalTime& t) const;
  // Completes the totals of the user's open days and today, closes past days, sends every
  // closed day not yet accepted and today's row; absorbs its own failures.
  void web_upload();
  // Starts sending one day's usage record.
  SoapExchange web_upload_day(const UsageRecord& record);
  // Takes the answers that have come, marks their days and starts the next day's send;
  // called at every tick while an upload runs.
  void web_upload_collect();
  // Logs and marks the day being sent once its answer is there; false while it runs.
  bool web_upload_take_answer();
  // At shutdown: a few seconds for the answer under way, then the rest is abandoned.
  void web_exchanges_end();
  // Everything web_new does once the service's result is known.
  double web_new_finish(const std::string& result);
  // The transport of the services, or the transfer helper beside the program.
  HttpTransport& http_transport();
  // Starts one DoData exchange through a fresh clsSOAP.
  SoapExchange soap_start(const std::string& url, const std::string& message);

  // --- daily usage store ---
  // The registry on the hives the services name at this moment.
  clsRegistry registry() const { return clsRegistry(services_.hives); }
  void usage_registry_save(SaveDurability durability);
  void usage_registry_load();
  void usage_database_save(RowDurability durability = RowDurability::flushed);

  // --- creation ---
  void open_usage_database();
  // Opens the database, waiting a while for another program's lock; then leaves it closed
  // and marked as locked.
  void open_or_wait_for_lock();
  // After the database was locked at start: tries again, briefly, and saves the day once it
  // opens; answers whether the database is open.
  bool reopen_locked_database();
  // After the application folder could not be written at start (a read-only home): when it
  // can be written now, makes it, prepares and opens the database; true once it is open.
  bool reopen_unwritable_database();
  // Tries again whichever of the two kept the database closed; true when it is open now.
  bool reopen_closed_database();
  void log(const std::string& line);

  EngineServices services_;
  EngineListener* listener_ = nullptr;
  bool in_tick_ = false;
  // The clocks at the previous tick, to find the seconds no tick saw.
  std::optional<TickReading> previous_tick_;
  long long tick_gap_seconds_ = 0;
  // Minute of the day of the previous tick; before the first, of the engine's start.
  int previous_tick_minute_ = -1;
  // The local time of the previous tick's saves, to see a second 59 that no tick had.
  std::optional<LocalTime> previous_save_check_;
  bool rest_texts_wanted_ = true;
  void build_rest_texts();

  std::unique_ptr<clsFunctions> functions_;
  std::unique_ptr<clsLogWriter> log_writer_;

  // settings backing values
  std::int32_t break1_space_value_ = 0;
  std::int32_t break1_mark_value_ = 0;
  std::int32_t break1_mark_unit_ = 0;
  std::string break1_message_;
  std::int32_t break2_space_value_ = 0;
  std::int32_t break2_mark_value_ = 0;
  std::string break2_message_;
  std::int32_t break2_type_ = 0;
  std::string break2_schedule_;
  std::int16_t breaks_enabled_ = 0;
  std::int32_t break1_space_seconds_ = 0;
  std::int32_t break1_mark_seconds_ = 0;
  std::int32_t break2_mark_seconds_ = 0;
  std::int16_t break_hold_quiet_ = kFlagTrue;
  std::int16_t break_sound_ = kFlagFalse;
  std::int16_t break_hold_calls_ = kFlagTrue;
  std::string break_hold_programs_;

  // Lumora's own quiet time and a planned break waiting for the quiet to end.
  HeldBreak held_;

  // A break the user put off, and the break last raised (which the window shows).
  struct PostponedBreak {
    std::int16_t type;
    double returns_at;  // serial date
    int times;          // how often it was put off, this time included
  };
  std::optional<PostponedBreak> postponed_;
  struct RaisedBreak {
    std::int16_t type = kNoBreak;
    bool manual = false;
    int postponed = 0;
  };
  RaisedBreak raised_;
  // The announced break the user asked to start now; kNoBreak when none.
  std::int16_t started_early_ = kNoBreak;

  KeyboardHistory keyboard_history_;
  DayPattern usage_pattern_;
  BreakTable break_table_{[this](const std::string& line) { log(line); }};
  double tick_day_ = 0;  // serial date of the day the pattern and the table belong to

  std::filesystem::path usage_db_path_;
  std::string usage_db_connection_;  // "PROVIDER=SQLITE;DATA SOURCE=<folder>/lme.lml;"
  std::unique_ptr<UsageDatabase> usage_db_;

  std::unique_ptr<WebUploadRun> upload_run_;
  std::unique_ptr<WebSignUpRun> signup_run_;
  // The database was locked by another program at start and is not open yet.
  bool usage_db_locked_ = false;
  // The application folder could not be written at start, so there is no database yet.
  bool usage_db_unwritable_ = false;
};

}  // namespace lumora
