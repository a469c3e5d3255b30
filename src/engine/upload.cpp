// clsLumora: the hourly upload of the stored days to the online-reporting service. The tick
// prepares the days and starts the first send; each later tick takes the answer that has
// come, marks its day and starts the next, so the heartbeat never waits for the network.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <exception>
#include <iostream>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "engine/clsLumora.h"
#include "engine/web_exchanges.h"
#include "online/clsSOAP.h"
#include "online/http_transport.h"
#include "online/soap_message.h"
#include "online/transfer_process.h"
#include "persistence/usage_database.h"
#include "platform/folders.h"
#include "util/numeric.h"

namespace lumora {

namespace {

// Nothing is prepared or sent in the first five minutes after start.
constexpr long long kUploadQuietSeconds = 300;
// The client number whose uploads run every odd minute instead of once an hour.
constexpr double kEveryOddMinuteClient = 73;

std::int16_t to_minute_count(std::int64_t value) {
  return static_cast<std::int16_t>(std::clamp<std::int64_t>(
      value, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()));
}

// The row's date in the short date form of the user's locale (strftime "%x").
std::string short_date_text(const UsageDate& date) {
  std::tm tm{};
  tm.tm_year = static_cast<int>(date.year - 1900);
  tm.tm_mon = static_cast<int>(date.month - 1);
  tm.tm_mday = static_cast<int>(date.day);
  char buffer[64];
  // The locale's own form is wanted here, two-digit year and all.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-y2k"
  const std::size_t size = std::strftime(buffer, sizeof buffer, "%x", &tm);
#pragma GCC diagnostic pop
  return std::string(buffer, size);
}

// "5-Feb-2011".
std::string record_date_text(const UsageDate& date) {
  const auto month = static_cast<std::int16_t>(std::clamp<long long>(date.month, 0, 13));
  return std::to_string(date.day) + "-" + clsFunctions::f_monthname(month) + "-" +
         std::to_string(date.year);
}

// How long a shutdown waits for the answer of a send under way before abandoning it.
constexpr std::chrono::seconds kShutdownWait{3};

// A default transport for an engine that was given none; it keeps no state between sends.
HttpTransport& default_http_transport() {
  static TransferProcessTransport transport(find_transfer_program(program_folder()));
  return transport;
}

}  // namespace

HttpTransport& clsLumora::http_transport() {
  return services_.http ? *services_.http : default_http_transport();
}

SoapExchange clsLumora::soap_start(const std::string& url, const std::string& message) {
  return clsSOAP(services_.connectivity, http_transport()).f_web_soap_start(url, message);
}

bool clsLumora::web_upload_running() const { return upload_run_ != nullptr; }

bool clsLumora::web_upload_due() const { return web_upload_due_at(services_.clock.now()); }

bool clsLumora::web_upload_due_at(const LocalTime& t) const {
  const auto client = parse_number(name_internet);
  if (!client || !(*client > 0)) return false;
  if (t.second != 1) return false;
  // Clients spread over the hour by their number; one number uploads every odd minute.
  if (*client == kEveryOddMinuteClient) return t.minute % 2 == 1;
  return std::fmod(round_half_even(*client), 60.0) == t.minute;
}

void clsLumora::web_upload() {
  if (seconds_since(application_started) < kUploadQuietSeconds) return;
  // One exchange at a time: an upload still sending, or a sign-up waiting for its answer,
  // lets this moment pass; the next moment sends whatever is still open then.
  if (upload_run_ || signup_run_) return;
  auto run = std::make_unique<WebUploadRun>();
  try {
    if (!usage_db_ || !usage_db_->is_open()) return;
    const LocalTime now_time = services_.clock.now();
    const UsageDate today{now_time.year, now_time.month, now_time.day};

    // Preparation: the totals of every open day and of today; past days are closed.
    for (const UsageDayRow& row : usage_db_->days_to_prepare(name_logon, today)) {
      const PatternTotals totals = pattern_totals(row.pattern);
      const bool past = row.date < today;
      usage_db_->store_day_totals(
          row.auto_id,
          {totals.usage_first, totals.usage_last, totals.usage_total, totals.logon_total},
          past ? std::optional<std::int64_t>(kFlagTrue) : std::nullopt);
      log("Web Prepare :: " + short_date_text(row.date));
    }

    // Sending: every closed day not yet accepted, and today's row every time.
    for (const UsageDayRow& row : usage_db_->days_to_send(name_logon, today)) {
      UploadDay day;
      day.auto_id = row.auto_id;
      day.past = row.date < today;
      day.date_text = short_date_text(row.date);
      UsageRecord& record = day.record;
      record.client = std::to_string(row.client);
      record.machine = row.machine;
      record.logon = row.user;
      record.date = record_date_text(row.date);
      record.time_first = hours_minutes_text(static_cast<int>(row.usage_first));
      record.time_last = hours_minutes_text(static_cast<int>(row.usage_last));
      record.usage_minutes = to_minute_count(row.usage_total);
      record.usage_threshold = to_minute_count(row.usage_limit);
      record.logon_minutes = to_minute_count(row.logon_total);
      record.pattern = clsFunctions::f_reduce(row.pattern);
      run->days.push_back(std::move(day));
    }
  } catch (const std::exception& e) {
    // The next upload starts again from whatever the database holds.
    std::cerr << "lumora: the upload of the stored days stopped: " << e.what() << '\n';
    return;
  }
  if (run->days.empty()) return;
  upload_run_ = std::move(run);
  // A send that cannot go out at all (offline, no address) has its answer at once.
  web_upload_collect();
}

void clsLumora::web_upload_collect() {
  if (!upload_run_) return;
  try {
    while (!upload_run_->days.empty()) {
      if (!upload_run_->sending)
        upload_run_->sending = web_upload_day(upload_run_->days.front().record);
      if (!web_upload_take_answer()) return;
    }
  } catch (const std::exception& e) {
    std::cerr << "lumora: the upload of the stored days stopped: " << e.what() << '\n';
  }
  upload_run_.reset();
}

bool clsLumora::web_upload_take_answer() {
  const std::optional<std::string> result = upload_run_->sending->result();
  if (!result) return false;
  const UploadDay day = std::move(upload_run_->days.front());
  upload_run_->days.pop_front();
  upload_run_->sending.reset();
  const bool accepted = usage_accepted(*result);
  log("Web Upload :: for " + day.date_text + " was " + (accepted ? "True" : "False"));
  if (day.past) {
    if (!usage_db_ || !usage_db_->is_open())
      throw std::runtime_error("the usage database is closed");
    usage_db_->mark_day_uploaded(day.auto_id, as_flag(accepted));
  }
  return true;
}

void clsLumora::web_exchanges_end() {
  signup_run_.reset();
  if (!upload_run_) return;
  // A day whose answer comes within the wait is marked; every other day stays as it is
  // and goes with the next upload after the next start.
  try {
    if (upload_run_->sending && upload_run_->sending->result_within(kShutdownWait)) {
      web_upload_take_answer();
    }
  } catch (const std::exception& e) {
    std::cerr << "lumora: the upload of the stored days stopped: " << e.what() << '\n';
  }
  upload_run_.reset();
}

SoapExchange clsLumora::web_upload_day(const UsageRecord& record) {
  try {
    return soap_start(web_URL_upload, usage_record_message(record));
  } catch (const std::exception&) {
    return {};  // not sent: the day is not accepted and goes again next time
  }
}

}  // namespace lumora
