#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/connectivity.h"

namespace httplib {
class Server;
}

namespace lumora::test {

// One request as the server received it.
struct RecordedRequest {
  std::string method;
  std::string path;
  std::vector<std::pair<std::string, std::string>> headers;  // sorted by name
  std::string body;

  // The value of the first header of that name (any letter case), or nothing.
  std::string header(std::string_view name) const;
  bool has_header(std::string_view name) const;
};

// What the server answers.
struct CannedReply {
  int status = 200;
  std::string content_type = "text/xml";
  std::string body;
  bool chunked = false;  // sent without a Content-Length
};

// A SOAP reply whose DataResult holds the given text (written as it stands).
std::string dodata_response(std::string_view result_xml);

// A real HTTP server on 127.0.0.1 that records every request and answers with canned
// replies: the queued ones first, in order, then the default one.
class HttpRecorder {
 public:
  HttpRecorder();
  ~HttpRecorder();
  HttpRecorder(const HttpRecorder&) = delete;
  HttpRecorder& operator=(const HttpRecorder&) = delete;

  // "http://127.0.0.1:<port>" + path.
  std::string url(std::string_view path = "/soap") const;
  int port() const { return port_; }

  void reply_with(CannedReply reply);
  void queue_reply(CannedReply reply);
  // Answers each request by what it holds; replaces the queued and default replies.
  void reply_by(std::function<CannedReply(const RecordedRequest&)> responder);
  std::vector<RecordedRequest> requests() const;
  void clear_requests();

 private:
  CannedReply next_reply(const RecordedRequest& request);

  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  int port_ = 0;
  mutable std::mutex mutex_;
  std::vector<RecordedRequest> requests_;
  std::vector<CannedReply> queued_;
  CannedReply default_reply_;
  std::function<CannedReply(const RecordedRequest&)> responder_;
};

// Takes connections on 127.0.0.1 (the kernel completes them) and never reads or answers.
class SilentServer {
 public:
  SilentServer();
  ~SilentServer();
  SilentServer(const SilentServer&) = delete;
  SilentServer& operator=(const SilentServer&) = delete;
  std::string url() const;

 private:
  int socket_ = -1;
  int port_ = 0;
};

// A port on 127.0.0.1 held but not listening, so every connection to it is refused.
class RefusingAddress {
 public:
  RefusingAddress();
  ~RefusingAddress();
  RefusingAddress(const RefusingAddress&) = delete;
  RefusingAddress& operator=(const RefusingAddress&) = delete;
  std::string url() const;

 private:
  int socket_ = -1;
  int port_ = 0;
};

// A web service on 127.0.0.1 on a slow network: it reads each request whole, then sends
// the same reply (status 200, the given body) one byte at a time, `interval` apart. Each
// connection is served on a thread of its own; a client that goes away ends its reply.
class TricklingServer {
 public:
  TricklingServer(std::string reply_body, std::chrono::milliseconds interval);
  ~TricklingServer();
  TricklingServer(const TricklingServer&) = delete;
  TricklingServer& operator=(const TricklingServer&) = delete;

  std::string url(std::string_view path = "/soap") const;
  // The bodies of the requests read so far, in order.
  std::vector<std::string> bodies() const;
  // Bytes of one whole reply, its head included.
  std::size_t reply_size() const { return reply_.size(); }
  // Reply bytes written so far, over all connections.
  std::size_t bytes_sent() const { return bytes_sent_; }
  // Replies cut short because the client closed its end.
  int replies_abandoned() const { return abandoned_; }
  // Connections open now.
  int open_connections() const { return open_; }

 private:
  void accept_loop();
  void serve(int connection);
  bool pause();  // false once the server stops

  int socket_ = -1;
  int port_ = 0;
  std::string reply_;
  std::chrono::milliseconds interval_;
  mutable std::mutex mutex_;
  std::condition_variable stopping_;
  bool stop_ = false;
  std::vector<std::string> bodies_;
  std::vector<std::thread> workers_;
  std::atomic<std::size_t> bytes_sent_{0};
  std::atomic<int> abandoned_{0};
  std::atomic<int> open_{0};
  std::thread acceptor_;
};

// A connectivity answer fixed by the test, since a test machine may have no network at all.
class FixedConnectivity final : public Connectivity {
 public:
  explicit FixedConnectivity(bool connected = true) : connected_(connected) {}
  bool connected() const override { return connected_; }
  void set(bool connected) { connected_ = connected; }

 private:
  bool connected_;
};

}  // namespace lumora::test
