#pragma once

// The engine's exchanges with the web service that are still under way. Internal to the
// engine: the upload runs over several ticks, the sign-up while its dialogue waits.

#include <cstdint>
#include <deque>
#include <optional>
#include <string>

#include "online/clsSOAP.h"
#include "online/soap_message.h"

namespace lumora {

// One day of an upload, waiting for its turn or being sent.
struct UploadDay {
  std::int64_t auto_id = 0;
  bool past = false;      // only a past day is marked with the service's answer
  std::string date_text;  // the row's date as the debug log names it
  UsageRecord record;
};

// An upload that is sending its days one after the other, the first of them now.
struct WebUploadRun {
  std::deque<UploadDay> days;
  std::optional<SoapExchange> sending;  // the exchange of days.front(), once started
};

// A sign-up request waiting for the service's answer.
struct WebSignUpRun {
  SoapExchange exchange;
};

}  // namespace lumora
