#include "online/clsSOAP.h"

#include <algorithm>

#include "online/soap_message.h"

namespace lumora {

namespace {

std::string without_nul(std::string text) {
  text.erase(std::remove(text.begin(), text.end(), '\0'), text.end());
  return text;
}

}  // namespace

clsSOAP::clsSOAP(const Connectivity& connectivity, HttpTransport& transport, SoapVersion version)
    : connectivity_(connectivity), transport_(transport), version_(version) {}

bool clsSOAP::f_internetconnected(std::int32_t* eConnectionInfo,
                                  std::string* sConnectionName) const {
  if (eConnectionInfo) *eConnectionInfo = 0;
  if (sConnectionName) sConnectionName->clear();
  return connectivity_.connected();
}

std::string clsSOAP::f_web_soap_send(const std::string& strURL,
                                     const std::string& strMethod) const {
  try {
    const std::string url = without_nul(strURL);
    const std::string method = without_nul(strMethod);
    if (url.empty() || method.empty() || !f_internetconnected()) return kSoapSendFailed;
    // Anything else (file:, ftp:, a bare path) is never handed to the transport.
    if (!is_web_address(url)) return kSoapSendFailed;

    HttpRequest request;
    request.url = url;
    request.headers = {{"Content-Type", std::string(kSoapContentType)},
                       {"SOAPAction", std::string(kSoapAction)}};
    request.body = insert_version_elements(method, version_.major, version_.minor);
    const HttpReply reply = transport_.post(request);
    // An error status still carries a body worth reading: a SOAP fault comes as 500.
    return dodata_result(reply.body);
  } catch (...) {
    // Every failure of the exchange, the connectivity test included, means "-1".
    return kSoapSendFailed;
  }
}

}  // namespace lumora
