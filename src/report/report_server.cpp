#include "report/report_server.h"

#include <httplib.h>
#include <sys/socket.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <variant>

#include "online/soap_message.h"
#include "report/dodata_request.h"
#include "report/report_page.h"

namespace lumora::report {

namespace {

constexpr int kReportDays = 62;
// httplib listens with a backlog of 5: a burst of uploads at the top of an hour would see
// connections dropped and retried a second later. The kernel caps it at somaxconn.
constexpr int kListenBacklog = 1024;

// httplib keeps its listening socket to itself; this reaches it to widen the backlog.
template <typename Base>
class WideBacklog : public Base {
 public:
  using Base::Base;
  void widen_backlog() { ::listen(this->svr_sock_.load(), kListenBacklog); }
};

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

bool is_xml_content_type(const std::string& value) {
  const std::string type = lower(value.substr(0, value.find(';')));
  const auto end = type.find_last_not_of(" \t");
  const std::string bare = end == std::string::npos ? std::string() : type.substr(0, end + 1);
  return bare == "text/xml" || bare == "application/soap+xml";
}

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

}  // namespace

ReportServer::ReportServer(ServerOptions options, ReportStore& store)
    : options_(std::move(options)), store_(store), limiter_(options_.signups_per_hour) {
  if (!options_.tls_certificate.empty() || !options_.tls_private_key.empty()) {
    auto tls = std::make_unique<WideBacklog<httplib::SSLServer>>(options_.tls_certificate.c_str(),
                                                                 options_.tls_private_key.c_str());
    if (!tls->is_valid()) throw std::runtime_error("the TLS certificate or key cannot be read");
    widen_backlog_ = [server = tls.get()] { server->widen_backlog(); };
    http_ = std::move(tls);
  } else {
    auto plain = std::make_unique<WideBacklog<httplib::Server>>();
    widen_backlog_ = [server = plain.get()] { server->widen_backlog(); };
    http_ = std::move(plain);
  }
  const int threads = std::max(1, options_.threads);
  http_->new_task_queue = [threads] {
    return new httplib::ThreadPool(static_cast<std::size_t>(threads));
  };
  http_->set_read_timeout(5, 0);
  http_->set_write_timeout(5, 0);
  // One request a connection: the program opens a new one for every message anyway, and a
  // refused body is then never read as the next request, the connection just closes.
  http_->set_keep_alive_max_count(1);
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
  http_->set_logger([this](const httplib::Request& request, const httplib::Response& response) {
    if (response.status >= 400) {
      tell(sender_of(request) + " " + request.method + " " + request.path + " " +
           std::to_string(response.status));
    }
  });
}

ReportServer::~ReportServer() { stop(); }

int ReportServer::bind() {
  if (options_.port == 0) {
    port_ = http_->bind_to_any_port(options_.host);
    if (port_ <= 0) throw std::runtime_error("cannot listen on " + options_.host);
  } else {
    if (!http_->bind_to_port(options_.host, options_.port)) {
      throw std::runtime_error("cannot listen on " + options_.host + ":" +
                               std::to_string(options_.port));
    }
    port_ = options_.port;
  }
  widen_backlog_();
  return port_;
}

void ReportServer::run() { http_->listen_after_bind(); }

int ReportServer::start_in_background() {
  bind();
  thread_ = std::thread([this] { run(); });
  while (!http_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return port_;
}

void ReportServer::stop() {
  if (http_) http_->stop();
  if (thread_.joinable()) thread_.join();
}

std::string ReportServer::base_url() const {
  const bool tls = !options_.tls_certificate.empty();
  const std::string host =
      options_.host.find(':') != std::string::npos ? "[" + options_.host + "]" : options_.host;
  return std::string(tls ? "https://" : "http://") + host + ":" + std::to_string(port_);
}

std::string ReportServer::sender_of(const httplib::Request& request) const {
  if (options_.trust_forwarded_for &&
      (request.remote_addr == "127.0.0.1" || request.remote_addr == "::1")) {
    const std::string forwarded = request.get_header_value("X-Forwarded-For");
    if (!forwarded.empty()) {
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
  bool too_big = false, too_slow = false;
  const auto deadline = std::chrono::steady_clock::now() + options_.body_time_limit;
  const bool whole = read([&](const char* data, std::size_t size) {
    if (body.size() + size > options_.max_body_bytes) {
      too_big = true;
      return false;
    }
    if (std::chrono::steady_clock::now() > deadline) {
      too_slow = true;
      return false;
    }
    body.append(data, size);
    return true;
  });
  if (too_big) return refuse(response, 413, "the body is too large");
  if (too_slow) return refuse(response, 408, "the body came too slowly");
  if (!whole) return refuse(response, 400, "the body was cut short");
  if (!is_dodata_action(request.get_header_value("SOAPAction"))) {
    return refuse(response, 500, "unknown SOAPAction");
  }
  int status = 200;
  const std::string answer = dodata_answer(body, sender_of(request), status);
  response.status = status;
  response.set_content(answer, "text/xml; charset=utf-8");
}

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
  page_headers(response);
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
