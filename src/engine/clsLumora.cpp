// clsLumora: creation, destruction, the settings properties and the recalculation.
#include "engine/clsLumora.h"

#include <filesystem>
#include <iostream>
#include <limits>
#include <stdexcept>
#include <system_error>

#include "engine/serial_seconds.h"
#include "engine/web_exchanges.h"
#include "persistence/clsLogWriter.h"
#include "persistence/usage_database.h"
#include "persistence/user_notices.h"
#include "platform/folders.h"
#include "util/numeric.h"

namespace lumora {

namespace {

namespace fs = std::filesystem;

// Each attempt waits the database's busy time-out (2 s), so a start waits about 10 s.
constexpr int kLockedStartAttempts = 5;
constexpr int kLockedRetryTimeoutMs = 100;

// The derived values are 32-bit; a product that does not fit is an error rather than a
// silently wrapped length.
std::int32_t checked_product(std::int32_t value, std::int32_t factor, const char* what) {
  const long long product = static_cast<long long>(value) * factor;
  if (product < std::numeric_limits<std::int32_t>::min() ||
      product > std::numeric_limits<std::int32_t>::max()) {
    throw std::overflow_error(std::string(what) + " is too large");
  }
  return static_cast<std::int32_t>(product);
}

}  // namespace

clsLumora::clsLumora(const EngineServices& services)
    : services_(services),
      functions_(std::make_unique<clsFunctions>(FunctionServices{
          &services.clock, &services.keys, &services.identity, &services.shell, services.topmost})),
      log_writer_(std::make_unique<clsLogWriter>()) {
  LM_DEBUG = as_flag(services_.command_line.find(kDebugSwitch) != std::string::npos);
  application_started = now();
  // A break asked for before the first tick is one asked for in the start's minute.
  previous_tick_minute_ = oFunctions().f_now2mins();
  usage_db_ = std::make_unique<UsageDatabase>();
  name_machine = oFunctions().f_machinelogon(1);
  name_logon = oFunctions().f_machinelogon(2);
  stats_last_micropauseend = now();
  stats_last_restbreakend = now();
  stats_secs_nextbreakthreshold = 0;
  open_usage_database();
  usage_registry_load();
  if (LM_DEBUG != 0) log_writer_->db_connection(usage_db_->connection());
  log("clsLumora.Class.Initialize :: OK");
}

clsLumora::~clsLumora() {
  // The day's row is the only thing not yet saved; the save absorbs database failures,
  // so anything reaching here is unexpected and must not escape a destructor.
  try {
    usage_database_save();
  } catch (const std::exception& error) {
    std::cerr << "lumora: the day's usage could not be saved: " << error.what() << '\n';
  }
  web_exchanges_end();
  usage_db_.reset();
  functions_.reset();
  log_writer_.reset();
}

void clsLumora::open_usage_database() {
  const auto& folder = services_.application_folder;
  usage_db_path_ = folder / std::string(kLiveDatabaseName);
  usage_db_connection_ = UsageDatabase::connection_text(folder);
  try {
    application_first = as_flag(UsageDatabase::prepare_live_file(folder));
    open_or_wait_for_lock();
    // A database read-only only for its file system is no connection to save through: it
    // is opened afresh once the folder can be written.
    if (usage_db_->is_open() && usage_db_->read_only() && unwritable_folder_reason(folder)) {
      usage_db_->close();
      throw DatabaseError("the usage database is read-only");
    }
  } catch (const DatabaseError&) {
    const auto reason = unwritable_folder_reason(folder);
    if (!reason) throw;
    // A read-only home: the day stays in memory and goes into the database once the folder
    // can be written. Without any database this is a first run.
    usage_db_unwritable_ = true;
    std::error_code missing;
    application_first = as_flag(!fs::exists(usage_db_path_, missing) ||
                                fs::file_size(usage_db_path_, missing) == 0);
    post_user_notice(
        {"unwritable|" + folder.string(),
         "Lumora cannot save anything: " + *reason +
             ". Lumora keeps running with its breaks and keeps today's usage in "
             "memory; it saves it as soon as the folder can be written.",
         {{LUMORA_TRANSLATE_NOOP("UserNotice", "Lumora cannot save anything: %1."), {*reason}},
          {LUMORA_TRANSLATE_NOOP("UserNotice",
                                 "Lumora keeps running with its breaks and keeps today's usage in "
                                 "memory; it saves it as soon as the folder can be written."),
           {}}}});
  }
}

void clsLumora::open_or_wait_for_lock() {
  // A lock held by another program (a backup, a person looking at the file) is waited for a
  // while; then Lumora starts without the database and stores the day once the lock is gone.
  for (int attempt = 1;; ++attempt) {
    try {
      usage_db_->open(usage_db_connection_);
      return;
    } catch (const DatabaseLockedError& error) {
      if (attempt < kLockedStartAttempts) continue;
      usage_db_locked_ = true;
      post_user_notice(
          {"locked|" + usage_db_path_.string(),
           std::string(error.what()) +
               " Lumora keeps running and stores the day's usage in it once it is free.",
           {{LUMORA_TRANSLATE_NOOP("UserNotice",
                                   "The usage database %1 is locked by another program."),
             {usage_db_path_.string()}},
            {LUMORA_TRANSLATE_NOOP(
                 "UserNotice",
                 "Lumora keeps running and stores the day's usage in it once it is free."),
             {}}}});
      return;
    }
  }
}

bool clsLumora::reopen_locked_database() {
  if (!usage_db_locked_) return usage_db_ && usage_db_->is_open();
  try {
    // Briefly: this runs inside a heartbeat.
    usage_db_->open(usage_db_connection_, kLockedRetryTimeoutMs);
  } catch (const DatabaseLockedError&) {
    return false;
  } catch (const std::exception& error) {
    std::cerr << "lumora: " << error.what() << '\n';
    usage_db_locked_ = false;
    return false;
  }
  usage_db_locked_ = false;
  std::cerr << "lumora: the usage database " << usage_db_path_.string() << " is free again\n";
  if (LM_DEBUG != 0) log_writer_->db_connection(usage_db_->connection());
  return true;
}

bool clsLumora::reopen_unwritable_database() {
  if (!usage_db_unwritable_) return usage_db_ && usage_db_->is_open();
  const auto& folder = services_.application_folder;
  // Cheap enough for a heartbeat: the folder's file system is asked before anything is made.
  if (unwritable_folder_reason(folder)) return false;
  try {
    if (services_.ready_application_folder) services_.ready_application_folder();
    UsageDatabase::prepare_live_file(folder);
    usage_db_unwritable_ = false;
    usage_db_locked_ = true;  // opened as a database locked at start is: briefly, or later
  } catch (const std::exception& error) {
    std::cerr << "lumora: the usage database still cannot be made: " << error.what() << '\n';
    return false;
  }
  if (!reopen_locked_database()) return false;
  std::cerr << "lumora: " << folder.string() << " can be written again; the day's usage is saved\n";
  return true;
}

bool clsLumora::reopen_closed_database() {
  if (usage_db_unwritable_) return reopen_unwritable_database();
  if (usage_db_locked_) return reopen_locked_database();
  return usage_db_ && usage_db_->is_open();
}

void clsLumora::log(const std::string& line) {
  if (log_writer_) log_writer_->writeData(line);
}

void clsLumora::break2_schedule(const std::string& value) {
  break2_schedule_ = clsFunctions::f_sortstring(trim(value));
}

void clsLumora::settings_change() {
  if (LM_DEBUG != 0) log("settings_change()");
  break1_space_seconds_ = checked_product(break1_space_value_, 60, "break1_space_value");
  switch (break1_mark_unit_) {
    case kUnitSeconds:
      break1_mark_seconds_ = break1_mark_value_;
      break;
    case kUnitMinutes:
      break1_mark_seconds_ = checked_product(break1_mark_value_, 60, "break1_mark_value");
      break;
    case kUnitHours:
      break1_mark_seconds_ = checked_product(break1_mark_value_, 3600, "break1_mark_value");
      break;
    default:
      break;  // an unknown unit keeps the previous length
  }
  break2_mark_seconds_ = checked_product(break2_mark_value_, 60, "break2_mark_value");
  schedule_build();
}

long long clsLumora::seconds_since(double serial) const { return seconds_between(serial, now()); }

}  // namespace lumora
