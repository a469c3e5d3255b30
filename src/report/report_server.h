#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "report/account_numbers.h"
#include "report/report_store.h"

namespace httplib {
struct Request;
struct Response;
}  // namespace httplib

namespace lumora::report {

class ConnectionFront;
class Connection;
class RequestServer;

struct ServerOptions {
  std::string host = "127.0.0.1";
  int port = 8080;  // 0: a free port the kernel picks
  std::size_t max_body_bytes = 1024 * 1024;
  // Sign-ups from one address within an hour; 0: no limit.
  int signups_per_hour = 10;
  // The whole request (TLS handshake, head and body) must arrive within this time of the
  // connection's opening, and the answer must be sent within as long again.
  std::chrono::milliseconds request_time_limit{10'000};
  // Connections one client address (the real peer, never X-Forwarded-For) may hold at
  // once; 0: any number.
  int connections_per_address = 16;
  // Behind a reverse proxy on the same machine every peer is 127.0.0.1: then the address
  // the proxy puts last in X-Forwarded-For is the sender's.
  bool trust_forwarded_for = false;
  // Workers that serve whole requests; slow senders wait in the front and take none.
  int threads = 16;
  // Both set: the server speaks HTTPS itself.
  std::string tls_certificate;
  std::string tls_private_key;
  // Each refused request is told here (no query strings, no bodies); empty: nowhere.
  std::function<void(const std::string&)> log;
};

// The report service: POST /soap for DoData, GET /report for the report page and GET
// /health for monitoring.
class ReportServer {
 public:
  ReportServer(ServerOptions options, ReportStore& store);
  ~ReportServer();
  ReportServer(const ReportServer&) = delete;
  ReportServer& operator=(const ReportServer&) = delete;

  // Binds the listening socket; returns the port. Throws std::runtime_error on failure.
  int bind();
  // Serves until stop(); bind() first.
  void run();
  // bind() and run() on a thread of its own; connections are taken from its return on.
  int start_in_background();
  void stop();
  int port() const { return port_; }
  // Connections open now (waiting for their request or being served).
  std::size_t open_connections() const;
  // "http://127.0.0.1:8080" (https with TLS).
  std::string base_url() const;

 private:
  void handle_soap(
      const httplib::Request& request, httplib::Response& response,
      const std::function<bool(const std::function<bool(const char*, std::size_t)>&)>& read);
  void handle_report(const httplib::Request& request, httplib::Response& response);
  void handle_health(httplib::Response& response);
  std::string dodata_answer(const std::string& body, const std::string& sender, int& status);
  std::string sender_of(const httplib::Request& request) const;
  void tell(const std::string& line) const;

  ServerOptions options_;
  ReportStore& store_;
  SignupLimiter limiter_;
  void serve(Connection& connection);

  std::unique_ptr<RequestServer> http_;
  std::shared_ptr<void> tls_context_;
  std::unique_ptr<ConnectionFront> front_;
  std::thread thread_;
  int port_ = 0;
};

}  // namespace lumora::report
