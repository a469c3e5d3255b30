/*
 * Waits out an exchange for callers that may block, and tells web addresses from others by their
 * scheme.
 */
#include "online/http_transport.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace lumora {

HttpReply post_and_wait(HttpTransport& transport, const HttpRequest& request) {
  const std::unique_ptr<HttpExchange> exchange = transport.start(request);
  std::optional<HttpOutcome> outcome;
  while (!(outcome = exchange->wait_for(std::chrono::hours(1)))) {
  }
  // Only a missing reply throws; a 404 or 500 is returned like any other.
  if (!outcome->reply) throw HttpError(outcome->failure);
  return std::move(*outcome->reply);
}

bool is_web_address(const std::string& url) {
  auto starts_with_nocase = [&url](std::string_view prefix) {
    if (url.size() < prefix.size()) return false;
    return std::equal(prefix.begin(), prefix.end(), url.begin(), [](char a, char b) {
      // Only the address is lowered, so the prefixes must be given in lower case.
      return a == std::tolower(static_cast<unsigned char>(b));
    });
  };
  return starts_with_nocase("http://") || starts_with_nocase("https://");
}

}  // namespace lumora
