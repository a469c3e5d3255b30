#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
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

// How one exchange ended: a whole reply, or the words of its failure.
struct HttpOutcome {
  std::optional<HttpReply> reply;
  std::string failure;
};

// One exchange under way. Asking never blocks unless the caller chooses to wait; once it has
// ended, every later question gives the same outcome. Destroying it before its end abandons
// it: nothing of its reply is read.
class HttpExchange {
 public:
  virtual ~HttpExchange() = default;
  // The outcome once the exchange has ended; nothing while it still runs.
  virtual std::optional<HttpOutcome> poll() = 0;
  // Waits at most `limit` of real time for the end: the outcome, or nothing when it still runs.
  virtual std::optional<HttpOutcome> wait_for(std::chrono::milliseconds limit) = 0;
};

// How the program posts a message to a web service. start() returns at once; the exchange
// runs elsewhere while the caller goes on.
class HttpTransport {
 public:
  virtual ~HttpTransport() = default;
  // Throws HttpError when the exchange cannot even be started.
  virtual std::unique_ptr<HttpExchange> start(const HttpRequest& request) = 0;
};

// Bounds on one exchange, so that a silent or a flooding server cannot hold the program.
struct HttpLimits {
  std::chrono::milliseconds connect_timeout{60'000};
  // Counted after the connect limit: the whole exchange never lasts longer than both together.
  std::chrono::milliseconds reply_timeout{60'000};
  std::size_t max_reply_bytes = 1024 * 1024;
};

// Starts the exchange and waits for its end: the reply, or HttpError. For callers that may
// hold their thread (tests, tools); the program's window thread never does.
HttpReply post_and_wait(HttpTransport& transport, const HttpRequest& request);

// True when the address starts with "http://" or "https://" (scheme in any letter case).
bool is_web_address(const std::string& url);

}  // namespace lumora
