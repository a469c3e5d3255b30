// clsLumora: the account sign-up request and the address of the online report.
#include <algorithm>
#include <cctype>
#include <chrono>
#include <exception>
#include <iostream>
#include <optional>
#include <string>

#include "engine/clsLumora.h"
#include "engine/web_exchanges.h"
#include "online/clsSOAP.h"
#include "online/report_address.h"
#include "online/soap_message.h"
#include "persistence/usage_database.h"
#include "util/numeric.h"

namespace lumora {

namespace {

// A client number as the service sends it: decimal digits only, small enough to be stored
// as a whole number. Signs, points and exponents are not client numbers.
std::optional<std::int64_t> client_number_reply(const std::string& result) {
  constexpr std::size_t kMaxDigits = 15;
  if (result.empty() || result.size() > kMaxDigits) return std::nullopt;
  if (!std::all_of(result.begin(), result.end(),
                   [](unsigned char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  return std::stoll(result);
}

}  // namespace

double clsLumora::web_new(std::string& sEmail) {
  web_new_start(sEmail);
  while (!signup_run_->exchange.result_within(std::chrono::hours(1))) {
  }
  return web_new_result().value_or(0);
}

void clsLumora::web_new_start(const std::string& sEmail) {
  upload_run_.reset();
  signup_run_.reset();
  try {
    signup_run_ = std::make_unique<WebSignUpRun>(
        WebSignUpRun{soap_start(web_URL_register, signup_message(name_logon, sEmail))});
  } catch (const std::exception&) {
    signup_run_ = std::make_unique<WebSignUpRun>();  // not sent: "-1", no account
  }
}

std::optional<double> clsLumora::web_new_result() {
  if (!signup_run_) return std::nullopt;
  const std::optional<std::string> result = signup_run_->exchange.result();
  if (!result) return std::nullopt;
  signup_run_.reset();
  return web_new_finish(*result);
}

void clsLumora::web_new_cancel() { signup_run_.reset(); }

double clsLumora::web_new_finish(const std::string& result) {
  try {
    const auto client = result == kSoapSendFailed ? std::nullopt : client_number_reply(result);
    if (client) {
      name_internet = std::to_string(*client);
      // Every stored day, those before the sign-up included, now belongs to the account.
      usage_db_->assign_all_days_to_client(*client);
    } else {
      name_internet = "0";
    }
    settings_save();
    return static_cast<double>(client.value_or(0));
  } catch (const std::exception& e) {
    std::cerr << "lumora: the sign-up could not be completed: " << e.what() << '\n';
    return 0;
  }
}

std::string clsLumora::web_URL_report() const {
  const auto client = parse_number(name_internet);
  if (!client || !(*client > 0)) return {};
  const LocalTime t = services_.clock.now();
  const std::string stamp =
      std::to_string(t.day) + "-" + clsFunctions::f_monthname(static_cast<std::int16_t>(t.month)) +
      "-" + std::to_string(t.year) + " " + std::to_string(t.hour) + ":" + std::to_string(t.minute);
  return report_address(web_URL_authenticate, clsFunctions::f_encode(name_internet),
                        clsFunctions::f_encode(name_logon), clsFunctions::f_encode(stamp));
}

}  // namespace lumora
