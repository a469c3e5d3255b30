// clsLumora: creation, destruction, the settings properties and the recalculation.
#include "engine/clsLumora.h"

#include <iostream>
#include <limits>
#include <stdexcept>

#include "engine/web_exchanges.h"
#include "persistence/clsLogWriter.h"
#include "persistence/usage_database.h"
#include "util/numeric.h"

namespace lumora {

namespace {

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
          &services.clock, &services.keys, &services.identity, &services.shell,
          services.topmost})),
      log_writer_(std::make_unique<clsLogWriter>()) {
  LM_DEBUG = as_flag(services_.command_line.find(kDebugSwitch) != std::string::npos);
  application_started = now();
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
  application_first = as_flag(UsageDatabase::prepare_live_file(folder));
  usage_db_path_ = folder / std::string(kLiveDatabaseName);
  usage_db_connection_ = UsageDatabase::connection_text(folder);
  usage_db_->open(usage_db_connection_);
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

long long clsLumora::seconds_since(double serial) const {
  // Both ends to the millisecond first, so a whole-second time that the float keeps as
  // x.9999999 still counts as x + 1.
  const auto whole_seconds = [](double value) {
    return static_cast<long long>(floor_value(round_half_even(value * 86400000.0) / 1000.0));
  };
  return whole_seconds(now()) - whole_seconds(serial);
}

}  // namespace lumora
