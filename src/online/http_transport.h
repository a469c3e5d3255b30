#pragma once

#include <chrono>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

namespace lumora {

struct HttpHeader {
  std::string name;
  std::string value;
};

struct HttpRequest {
  std::string url;
  std::vector<HttpHeader> headers;
  std::string body;
};

// A reply as it came: any status, 4xx and 5xx included, with its body.
struct HttpReply {
  long status = 0;
  std::string body;
};

// The exchange failed before a whole reply was read: no connection, a time limit, a
// broken transfer, a body over the limit, an address that may not be used.
class HttpError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// How the program posts a message to a web service. Synchronous: post() returns the reply
// or throws HttpError.
class HttpTransport {
 public:
  virtual ~HttpTransport() = default;
  virtual HttpReply post(const HttpRequest& request) = 0;
};

// Bounds on one exchange, so that a silent or a flooding server cannot hold the program.
struct HttpLimits {
  std::chrono::milliseconds connect_timeout{60'000};
  // Counted after the connect limit: the whole exchange never lasts longer than both together.
  std::chrono::milliseconds reply_timeout{60'000};
  std::size_t max_reply_bytes = 1024 * 1024;
};

// The real transport: libcurl, http and https only, certificates verified, redirects not
// followed.
class CurlHttpTransport final : public HttpTransport {
 public:
  explicit CurlHttpTransport(HttpLimits limits = {});
  HttpReply post(const HttpRequest& request) override;

  const HttpLimits& limits() const { return limits_; }

 private:
  HttpLimits limits_;
};

// True when the address starts with "http://" or "https://" (scheme in any letter case).
bool is_web_address(const std::string& url);

}  // namespace lumora
