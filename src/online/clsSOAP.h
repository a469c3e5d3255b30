#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "lumora_version.h"
#include "online/http_transport.h"
#include "platform/connectivity.h"

namespace lumora {

// The result of a send that got nothing usable back from the service.
inline constexpr const char* kSoapSendFailed = "-1";

// The program's own version as the messages carry it.
struct SoapVersion {
  int major = kVersionMajor;
  int minor = kVersionMinor;
};

// One DoData send under way. Its result is one of the three results of a send: "-1", the
// empty text or the result text. Asking never blocks; dropping it abandons the send.
class SoapExchange {
 public:
  // A send that never went out (offline, no address, no message): "-1" at once.
  SoapExchange() = default;
  explicit SoapExchange(std::unique_ptr<HttpExchange> exchange);

  // The result once the exchange has ended; nothing while it runs.
  std::optional<std::string> result();
  // Waits at most `limit` of real time for the result.
  std::optional<std::string> result_within(std::chrono::milliseconds limit);

 private:
  std::unique_ptr<HttpExchange> exchange_;
  std::optional<std::string> result_;
};

// The transport of the DoData messages: checks that the computer is online, adds the
// version elements, posts the message and picks the result out of the reply. Made for one
// message and dropped after it.
class clsSOAP {
 public:
  clsSOAP(const Connectivity& connectivity, HttpTransport& transport, SoapVersion version = {});

  // Whether the platform reports a connection. The seam answers only yes or no, so the
  // flags are 0 and the connection's name is empty.
  bool f_internetconnected(std::int32_t* eConnectionInfo = nullptr,
                           std::string* sConnectionName = nullptr) const;

  // Starts posting strMethod to strURL and returns at once. Never throws: a send that
  // cannot start has the result "-1".
  SoapExchange f_web_soap_start(const std::string& strURL, const std::string& strMethod) const;

  // Posts strMethod to strURL, waits for the end and returns "-1" (nothing usable came
  // back), the empty text (a reply without a result) or the result text. Never throws.
  std::string f_web_soap_send(const std::string& strURL, const std::string& strMethod) const;

 private:
  const Connectivity& connectivity_;
  HttpTransport& transport_;
  SoapVersion version_;
};

}  // namespace lumora
