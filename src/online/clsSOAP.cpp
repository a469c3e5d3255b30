/*
 * Sends one message to the web service and reduces whatever happens to a single text.
 * f_web_soap_start checks the input, builds the request and wraps the transport's running exchange
 * in a SoapExchange, which its owner then asks until it answers; f_web_soap_send does the same and
 * waits. A default-constructed SoapExchange stands for a send that never went out, so a refused
 * send reads just like a failed one.
 */
#include "online/clsSOAP.h"

#include <algorithm>

#include "online/soap_message.h"

namespace lumora {

namespace {

std::string without_nul(std::string text) {
  // NULs go before f_web_soap_start tests for emptiness, so a text of nothing but NULs counts as
  // empty.
  text.erase(std::remove(text.begin(), text.end(), '\0'), text.end());
  return text;
}

std::string result_of(const HttpOutcome& outcome) {
  if (!outcome.reply) return kSoapSendFailed;
  try {
    // An error status still carries a body worth reading: a SOAP fault comes as 500.
    return dodata_result(outcome.reply->body);
  } catch (...) {
    return kSoapSendFailed;
  }
}

}  // namespace

SoapExchange::SoapExchange(std::unique_ptr<HttpExchange> exchange)
    : exchange_(std::move(exchange)) {}

std::optional<std::string> SoapExchange::result() {
  // The first answer is kept in result_, so the reply is parsed once and later calls repeat it.
  if (!result_) {
    if (!exchange_) {
      result_ = kSoapSendFailed;
    } else if (auto outcome = exchange_->poll()) {
      result_ = result_of(*outcome);
    }
  }
  return result_;
}

std::optional<std::string> SoapExchange::result_within(std::chrono::milliseconds limit) {
  if (!result_ && exchange_) {
    if (auto outcome = exchange_->wait_for(limit)) result_ = result_of(*outcome);
  }
  // Without an exchange this yields "-1" at once, which ends the loop in f_web_soap_send for a
  // send that never started.
  return result();
}

clsSOAP::clsSOAP(const Connectivity& connectivity, HttpTransport& transport, SoapVersion version)
    : connectivity_(connectivity), transport_(transport), version_(version) {}

bool clsSOAP::f_internetconnected(std::int32_t* eConnectionInfo,
                                  std::string* sConnectionName) const {
  if (eConnectionInfo) *eConnectionInfo = 0;
  if (sConnectionName) sConnectionName->clear();
  return connectivity_.connected();
}

SoapExchange clsSOAP::f_web_soap_start(const std::string& strURL,
                                       const std::string& strMethod) const {
  try {
    const std::string url = without_nul(strURL);
    const std::string method = without_nul(strMethod);
    if (url.empty() || method.empty() || !f_internetconnected()) return {};
    // Anything else (file:, ftp:, a bare path) is never handed to the transport.
    if (!is_web_address(url)) return {};

    HttpRequest request;
    request.url = url;
    request.headers = {{"Content-Type", std::string(kSoapContentType)},
                       {"SOAPAction", std::string(kSoapAction)}};
    request.body = insert_version_elements(method, version_.major, version_.minor);
    return SoapExchange(transport_.start(request));
  } catch (...) {
    // Every failure of the exchange, the connectivity test included, means "-1".
    return {};
  }
}

std::string clsSOAP::f_web_soap_send(const std::string& strURL,
                                     const std::string& strMethod) const {
  SoapExchange exchange = f_web_soap_start(strURL, strMethod);
  std::optional<std::string> result;
  // The hour is only the length of one wait, not a time limit: the loop goes on until there is a
  // result.
  while (!(result = exchange.result_within(std::chrono::hours(1)))) {
  }
  return *result;
}

}  // namespace lumora
