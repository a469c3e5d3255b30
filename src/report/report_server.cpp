/*
 * Answers sign-up and usage-day posts, the report page and the health check over HTTP. The
 * ConnectionFront owns the sockets and gives a Connection to serve(), which wraps it in a
 * ConnectionStream, through which the HTTP library parses the request, picks a handler and writes
 * the answer. Handlers run on the front's workers, several at once, and share options_, store_ and
 * limiter_. SOAP posts go through handle_soap to dodata_answer, while report addresses are
 * unscrambled, looked up and rendered in handle_report. bind() must come before run(), which
 * returns after stop().
 */
#include "report/report_server.h"

#include <httplib.h>
#include <netdb.h>
#include <openssl/ssl.h>
#include <sys/socket.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <variant>

#include "online/soap_message.h"
#include "report/connection_front.h"
#include "report/dodata_request.h"
#include "report/report_page.h"

namespace lumora::report {

namespace {

constexpr int kReportDays = 62;
constexpr int kAccountNumberTries = 8;

// Pages carry no scripts and load nothing; the address holds the account number, so it
// is never sent on as a referrer and never cached.
void page_headers(httplib::Response& response) {
  response.set_header(
      "Content-Security-Policy",
      "default-src 'none'; style-src 'unsafe-inline'; img-src data:; base-uri 'none'; "
      "form-action 'none'; frame-ancestors 'none'");
  response.set_header("X-Content-Type-Options", "nosniff");
  response.set_header("Referrer-Policy", "no-referrer");
  response.set_header("Cache-Control", "no-store");
}

std::string lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// Cuts off parameters and trailing blanks and ignores case: "Text/XML; charset=utf-8" becomes
// "text/xml". Without a ';' the whole value is kept, and a missing header ends as an empty string,
// which is turned down.
bool is_xml_content_type(const std::string& value) {
  const std::string type = lower(value.substr(0, value.find(';')));
  const auto end = type.find_last_not_of(" \t");
  const std::string bare = end == std::string::npos ? std::string() : type.substr(0, end + 1);
  return bare == "text/xml" || bare == "application/soap+xml";
}

// SOAP clients usually send the action in quotes, so one surrounding pair is dropped before the
// exact comparison. The size check keeps a lone quote, which is both front and back, from being
// taken for a pair.
bool is_dodata_action(std::string value) {
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
    value = value.substr(1, value.size() - 2);
  return value == kSoapAction;
}

void refuse(httplib::Response& response, int status, const std::string& fault_text) {
  response.status = status;
  response.set_header("Connection", "close");
  response.set_content(soap_fault("Client", fault_text), "text/xml; charset=utf-8");
}

std::string date_word(const UsageDay& day) {
  return std::to_string(day.day) + "-" + std::to_string(day.month) + "-" + std::to_string(day.year);
}

// A whole answer the front sends by itself, before any worker has seen the request.
std::string plain_answer(const std::string& status_line, const std::string& fault_text,
                         const std::string& extra_headers = {}) {
  const std::string body = soap_fault("Client", fault_text);
  // extra_headers is spliced in as it is, so each field in it must end with its own CRLF.
  return "HTTP/1.1 " + status_line + "\r\nContent-Type: text/xml; charset=utf-8\r\n" +
         extra_headers + "Content-Length: " + std::to_string(body.size()) +
         "\r\nConnection: close\r\n\r\n" + body;
}

// The shared_ptr<void> keeps SSL_CTX_free as its deleter, so the class can hold the context
// without OpenSSL types in its header.
std::shared_ptr<void> tls_context_for(const std::string& certificate, const std::string& key) {
  std::shared_ptr<SSL_CTX> context(SSL_CTX_new(TLS_server_method()), SSL_CTX_free);
  if (!context) throw std::runtime_error("TLS cannot be set up");
  SSL_CTX_set_min_proto_version(context.get(), TLS1_2_VERSION);
  SSL_CTX_set_options(context.get(), SSL_OP_NO_COMPRESSION | SSL_OP_NO_RENEGOTIATION);
  // Writes go out from a worker on a non-blocking socket, in pieces.
  SSL_CTX_set_mode(context.get(),
                   SSL_MODE_ENABLE_PARTIAL_WRITE | SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER);
  // The last check finds a key that does not belong to the certificate at start-up, not at the
  // first handshake.
  if (SSL_CTX_use_certificate_chain_file(context.get(), certificate.c_str()) != 1 ||
      SSL_CTX_use_PrivateKey_file(context.get(), key.c_str(), SSL_FILETYPE_PEM) != 1 ||
      SSL_CTX_check_private_key(context.get()) != 1) {
    throw std::runtime_error("the TLS certificate or key cannot be read");
  }
  return context;
}

std::string numeric_address(const sockaddr_storage& address, socklen_t length, int& port) {
  char host[NI_MAXHOST] = "", service[NI_MAXSERV] = "";
  port = -1;
  if (getnameinfo(reinterpret_cast<const sockaddr*>(&address), length, host, sizeof host, service,
                  sizeof service, NI_NUMERICHOST | NI_NUMERICSERV) != 0) {
    return {};
  }
  port = std::atoi(service);
  return host;
}

// The HTTP library reads the request and writes the answer through this, so every byte
// goes through the connection's deadlines.
class ConnectionStream final : public httplib::Stream {
 public:
  explicit ConnectionStream(Connection& connection) : connection_(connection) {}
  bool is_readable() const override { return connection_.wait_readable(); }
  bool is_writable() const override { return connection_.wait_writable(); }
  ssize_t read(char* data, std::size_t size) override { return connection_.read(data, size); }
  ssize_t write(const char* data, std::size_t size) override {
    return connection_.write(data, size);
  }
  void get_remote_ip_and_port(std::string& ip, int& port) const override {
    ip = connection_.peer_address();
    port = connection_.peer_port();
  }
  void get_local_ip_and_port(std::string& ip, int& port) const override {
    sockaddr_storage local{};
    socklen_t length = sizeof local;
    if (getsockname(connection_.fd(), reinterpret_cast<sockaddr*>(&local), &length) != 0) {
      ip.clear();
      port = -1;
      return;
    }
    ip = numeric_address(local, length, port);
  }
  socket_t socket() const override { return connection_.fd(); }

 private:
  Connection& connection_;
};

}  // namespace

// The HTTP library's request handling without its sockets: the front owns those.
class RequestServer : public httplib::Server {
 public:
  // Runs one request through the library with close_connection set, so a connection carries a
  // single request and then ends. There is no per-request setup hook, hence the nullptr.
  void serve(httplib::Stream& stream) {
    bool closed = false;
    process_request(stream, true, closed, nullptr);
  }
};

ReportServer::ReportServer(ServerOptions options, ReportStore& store)
    : options_(std::move(options)), store_(store), limiter_(options_.signups_per_hour) {
  // Either setting alone leads here, so half a TLS setup throws from tls_context_for and the
  // server does not start as plain HTTP.
  if (!options_.tls_certificate.empty() || !options_.tls_private_key.empty()) {
    tls_context_ = tls_context_for(options_.tls_certificate, options_.tls_private_key);
  }
  http_ = std::make_unique<RequestServer>();
  http_->set_payload_max_length(options_.max_body_bytes);

  http_->Post("/soap", [this](const httplib::Request& request, httplib::Response& response,
                              const httplib::ContentReader& content_reader) {
    handle_soap(request, response,
                [&](const std::function<bool(const char*, std::size_t)>& receiver) {
                  return content_reader(
                      [&](const char* data, std::size_t size) { return receiver(data, size); });
                });
  });
  http_->Get("/report", [this](const httplib::Request& request, httplib::Response& response) {
    handle_report(request, response);
  });
  http_->Get("/health", [this](const httplib::Request&, httplib::Response& response) {
    handle_health(response);
  });
  // Fills in answers the library made without a body, such as 404 for an unknown path; faults and
  // notices set by the handlers are kept.
  http_->set_error_handler([](const httplib::Request&, httplib::Response& response) {
    if (response.body.empty()) {
      response.set_content(std::to_string(response.status) + "\n", "text/plain; charset=utf-8");
    }
  });
  http_->set_exception_handler(
      [this](const httplib::Request& request, httplib::Response& response, std::exception_ptr) {
        tell("internal error on " + request.path);
        response.status = 500;
        response.set_content(soap_fault("Server", "internal error"), "text/xml; charset=utf-8");
      });
  // request.path leaves out the query string, which on /report holds p1 to p3 and through them the
  // account number.
  http_->set_logger([this](const httplib::Request& request, const httplib::Response& response) {
    if (response.status >= 400) {
      tell(sender_of(request) + " " + request.method + " " + request.path + " " +
           std::to_string(response.status));
    }
  });

  FrontOptions front;
  front.host = options_.host;
  front.port = options_.port;
  front.request_time_limit = options_.request_time_limit;
  front.connections_per_address = options_.connections_per_address;
  front.workers = std::max(1, options_.threads);
  front.max_body_bytes = options_.max_body_bytes;
  // The front only borrows this pointer: tls_context_ is declared before front_ and so is
  // destroyed after it.
  front.tls = static_cast<SSL_CTX*>(tls_context_.get());
  front.too_slow_answer = plain_answer("408 Request Timeout", "the request came too slowly");
  front.head_too_large_answer =
      plain_answer("431 Request Header Fields Too Large", "the request head is too large");
  front.busy_answer = plain_answer("503 Service Unavailable",
                                   "too many connections; try again later", "Retry-After: 10\r\n");
  front.log = options_.log;
  front_ = std::make_unique<ConnectionFront>(std::move(front),
                                             [this](Connection& connection) { serve(connection); });
}

ReportServer::~ReportServer() { stop(); }

int ReportServer::bind() {
  port_ = front_->bind();
  return port_;
}

void ReportServer::run() { front_->run(); }

int ReportServer::start_in_background() {
  // Binding on the caller's thread lets a failure throw here, and port_ is set before the new
  // thread starts.
  bind();
  // The socket listens already: connections made from here on wait in its backlog.
  thread_ = std::thread([this] { run(); });
  return port_;
}

// The front must stop first, since that makes run() return; join() would otherwise keep waiting.
// The destructor calls this again after an explicit stop(), so both steps must bear repeating.
// Never call it from thread_, which cannot join itself.
void ReportServer::stop() {
  if (front_) front_->stop();
  if (thread_.joinable()) thread_.join();
}

std::size_t ReportServer::open_connections() const { return front_->open_connections(); }

void ReportServer::serve(Connection& connection) {
  ConnectionStream stream(connection);
  http_->serve(stream);
}

std::string ReportServer::base_url() const {
  const bool tls = !options_.tls_certificate.empty();
  const std::string host =
      options_.host.find(':') != std::string::npos ? "[" + options_.host + "]" : options_.host;
  return std::string(tls ? "https://" : "http://") + host + ":" + std::to_string(port_);
}

std::string ReportServer::sender_of(const httplib::Request& request) const {
  // The header counts only when the peer is on this machine, since a client that connects directly
  // could write anything in it.
  if (options_.trust_forwarded_for &&
      (request.remote_addr == "127.0.0.1" || request.remote_addr == "::1")) {
    const std::string forwarded = request.get_header_value("X-Forwarded-For");
    if (!forwarded.empty()) {
      // A proxy appends the peer it saw, so only the entry after the last comma is its word: "a,
      // b" gives "b". A blank entry, or one longer than 64 characters, falls back to the peer
      // address.
      std::string last = forwarded.substr(
          forwarded.find_last_of(',') == std::string::npos ? 0 : forwarded.find_last_of(',') + 1);
      last.erase(0, last.find_first_not_of(' '));
      last.erase(last.find_last_not_of(' ') + 1);
      if (!last.empty() && last.size() <= 64) return last;
    }
  }
  return request.remote_addr;
}

void ReportServer::tell(const std::string& line) const {
  if (options_.log) options_.log(line);
}

void ReportServer::handle_soap(
    const httplib::Request& request, httplib::Response& response,
    const std::function<bool(const std::function<bool(const char*, std::size_t)>&)>& read) {
  // Refused before a byte of the body is read, so a huge body costs nothing.
  if (request.has_header("Content-Length")) {
    const std::string length = request.get_header_value("Content-Length");
    // Any 19 digits fit in 64 bits, so stoull below can neither overflow nor meet a non-digit.
    // With the default limit "1048576" passes and "1048577" is refused.
    const bool digits =
        !length.empty() && length.size() <= 19 &&
        std::all_of(length.begin(), length.end(), [](unsigned char c) { return std::isdigit(c); });
    if (!digits || std::stoull(length) > options_.max_body_bytes) {
      refuse(response, 413,
             "the body is larger than " + std::to_string(options_.max_body_bytes) + " bytes");
      return;
    }
  }
  if (!is_xml_content_type(request.get_header_value("Content-Type"))) {
    refuse(response, 415, "the body must be text/xml");
    return;
  }
  std::string body;
  bool too_big = false;
  // Counts as it goes, since a chunked body has no Content-Length to check above. Returning false
  // stops the reading while body is still within the limit.
  const bool whole = read([&](const char* data, std::size_t size) {
    if (body.size() + size > options_.max_body_bytes) {
      too_big = true;
      return false;
    }
    body.append(data, size);
    return true;
  });
  // Tested before whole, because stopping the read makes that false too and the answer would
  // become 400.
  if (too_big) return refuse(response, 413, "the body is too large");
  if (!whole) return refuse(response, 400, "the body was cut short");
  if (!is_dodata_action(request.get_header_value("SOAPAction"))) {
    return refuse(response, 500, "unknown SOAPAction");
  }
  int status = 200;
  const std::string answer = dodata_answer(body, sender_of(request), status);
  response.status = status;
  response.set_content(answer, "text/xml; charset=utf-8");
}

// Parses the body into one of two requests and returns the SOAP text. The status comes in as 200
// and is changed only where a fault is returned. A malformed body ends in the first try block,
// before the store is touched.
std::string ReportServer::dodata_answer(const std::string& body, const std::string& sender,
                                        int& status) {
  DoDataRequest parsed;
  try {
    parsed = parse_dodata(body);
  } catch (const BadRequest& e) {
    status = 500;
    return soap_fault("Client", e.what());
  }
  try {
    if (auto* day = std::get_if<UsageDay>(&parsed)) {
      if (!store_.put_day(*day, utc_now_text())) {
        status = 500;
        return soap_fault("Client", "unknown account");
      }
      return dodata_reply("done_" + date_word(*day));
    }
    const SignupRequest& signup = std::get<SignupRequest>(parsed);
    if (!limiter_.allow(sender)) {
      status = 429;
      return soap_fault("Client", "too many sign-ups from this address; try again later");
    }
    // add_account is false when the number is taken, and then another is drawn. The insert itself
    // decides, so two workers that draw the same number cannot both get it, as they could with a
    // separate check beforehand. After eight taken numbers the sign-up ends in a fault.
    for (int attempt = 0; attempt < kAccountNumberTries; ++attempt) {
      const std::int64_t number = random_account_number();
      if (store_.add_account(
              {number, signup.email, signup.logon, signup.fixed_date, utc_now_text(), sender})) {
        tell(sender + " signed up a new account");
        return dodata_reply(std::to_string(number));
      }
    }
    status = 500;
    return soap_fault("Server", "no free account number");
  } catch (const StoreError& e) {
    tell(std::string("database failure: ") + e.what());
    status = 500;
    return soap_fault("Server", "the database is not available");
  }
}

void ReportServer::handle_report(const httplib::Request& request, httplib::Response& response) {
  // Set first, so that the refusals below carry these headers too.
  page_headers(response);
  // A parameter given twice counts as missing, so there is no question of which value is meant.
  auto one = [&](const char* name) -> std::optional<std::string> {
    if (request.get_param_value_count(name) != 1) return std::nullopt;
    return request.get_param_value(name);
  };
  const auto p1 = one("p1"), p2 = one("p2"), p3 = one("p3");
  const std::optional<ReportQuery> query =
      p1 && p2 && p3 ? decode_report_query(*p1, *p2, *p3) : std::nullopt;
  const char* const kHtml = "text/html; charset=utf-8";
  if (!query) {
    response.status = 400;
    response.set_content(
        render_notice("Not a report address",
                      "This report address is not valid. Open the report from Lumora's "
                      "Online Reporting again."),
        kHtml);
    return;
  }
  try {
    // An address can decode well and still name an account the store does not have: that is 404,
    // against 400 for one that does not decode.
    if (!store_.account_exists(query->account)) {
      response.status = 404;
      response.set_content(render_notice("No report here", "There is no report at this address."),
                           kHtml);
      return;
    }
    response.set_content(
        render_report(*query, store_.days(query->account, query->logon, kReportDays)), kHtml);
  } catch (const StoreError& e) {
    tell(std::string("database failure: ") + e.what());
    response.status = 503;
    response.set_content(
        render_notice("Report unavailable", "The report cannot be read just now. Try again later."),
        kHtml);
  }
}

// Monitoring can go by the status alone: 200 when the store answers, 503 when it does not.
// no-store keeps a cache from repeating an old result.
void ReportServer::handle_health(httplib::Response& response) {
  response.set_header("Cache-Control", "no-store");
  if (store_.reachable()) {
    response.set_content("ok\n", "text/plain; charset=utf-8");
  } else {
    response.status = 503;
    response.set_content("database unreachable\n", "text/plain; charset=utf-8");
  }
}

}  // namespace lumora::report
