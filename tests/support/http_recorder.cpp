/*
 * Gives tests local HTTP endpoints, each on a port the kernel picks, that answer, stay mute,
 * refuse or crawl. HttpRecorder lets httplib parse requests on threads of its own and guards the
 * recorded requests and the planned replies with one mutex, so a test can change replies while the
 * server runs. The others work on raw sockets. TricklingServer has one accepting thread and one
 * thread per connection; they share a stop flag, looked at after each 20 ms without input and
 * during each pause, which the destructor sets before joining them.
 */
#include "http_recorder.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <stdexcept>

namespace lumora::test {

namespace {

// The sizes are compared first because std::equal reads b for the whole length of a. The casts are
// needed as tolower is undefined for a negative char.
bool same_name(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

// A TCP socket bound to 127.0.0.1 on a port the kernel picks.
int bound_loopback_socket(int& port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) throw std::runtime_error("no socket");
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = 0;
  socklen_t size = sizeof address;
  if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
    ::close(fd);
    throw std::runtime_error("cannot bind to 127.0.0.1");
  }
  port = ntohs(address.sin_port);
  return fd;
}

std::string loopback_url(int port, std::string_view path) {
  return "http://127.0.0.1:" + std::to_string(port) + std::string(path);
}

}  // namespace

std::string RecordedRequest::header(std::string_view name) const {
  for (const auto& [key, value] : headers) {
    if (same_name(key, name)) return value;
  }
  // A missing header and an empty one both give an empty string; has_header() tells them apart.
  return {};
}

bool RecordedRequest::has_header(std::string_view name) const {
  return std::any_of(headers.begin(), headers.end(),
                     [name](const auto& header) { return same_name(header.first, name); });
}

std::string dodata_response(std::string_view result_xml) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
         "<SOAP:Envelope xmlns:SOAP=\"http://schemas.xmlsoap.org/soap/envelope/\">"
         "<SOAP:Body><m:DoDataResponse xmlns:m=\"urn:soapserver/soap:lmModule\">"
         "<DataResult>" +
         std::string(result_xml) + "</DataResult></m:DoDataResponse></SOAP:Body></SOAP:Envelope>";
}

HttpRecorder::HttpRecorder() : server_(std::make_unique<httplib::Server>()) {
  server_->Post(".*", [this](const httplib::Request& request, httplib::Response& response) {
    RecordedRequest recorded{request.method, request.path, {}, request.body};
    for (const auto& [key, value] : request.headers) {
      // httplib adds these itself; they did not come from the client.
      if (key == "REMOTE_ADDR" || key == "REMOTE_PORT" || key == "LOCAL_ADDR" ||
          key == "LOCAL_PORT")
        continue;
      recorded.headers.emplace_back(key, value);
    }
    CannedReply reply;
    {
      // Choosing the reply and recording the request under one lock keeps requests_ in the order
      // the queued replies were used. A responder also runs under it, so it must not call members
      // that lock mutex_, such as requests(): the mutex is not recursive.
      std::lock_guard lock(mutex_);
      reply = next_reply(recorded);
      requests_.push_back(std::move(recorded));
    }
    response.status = reply.status;
    if (reply.chunked) {
      // Shared, since httplib calls the provider after this handler has returned.
      auto body = std::make_shared<std::string>(std::move(reply.body));
      response.set_chunked_content_provider(
          reply.content_type, [body](std::size_t offset, httplib::DataSink& sink) {
            constexpr std::size_t kPiece = 64 * 1024;
            // Sends up to 64 KiB per call: a body of 100000 bytes goes out as 65536 and then
            // 34464, and that second call ends the stream. An empty body writes nothing and is
            // done at once.
            if (offset < body->size()) {
              const std::size_t size = std::min(kPiece, body->size() - offset);
              if (!sink.write(body->data() + offset, size)) return false;
            }
            if (offset + kPiece >= body->size()) sink.done();
            return true;
          });
    } else {
      response.set_content(reply.body, reply.content_type.c_str());
    }
  });
  port_ = server_->bind_to_any_port("127.0.0.1");
  if (port_ <= 0) throw std::runtime_error("the test server cannot bind to 127.0.0.1");
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  // Bounded: the listening socket is already bound, so this only waits for the thread.
  for (int i = 0; i < 5000 && !server_->is_running(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

HttpRecorder::~HttpRecorder() {
  server_->stop();
  if (thread_.joinable()) thread_.join();
}

std::string HttpRecorder::url(std::string_view path) const { return loopback_url(port_, path); }

void HttpRecorder::reply_with(CannedReply reply) {
  std::lock_guard lock(mutex_);
  default_reply_ = std::move(reply);
}

void HttpRecorder::queue_reply(CannedReply reply) {
  std::lock_guard lock(mutex_);
  queued_.push_back(std::move(reply));
}

std::vector<RecordedRequest> HttpRecorder::requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

void HttpRecorder::clear_requests() {
  std::lock_guard lock(mutex_);
  requests_.clear();
}

void HttpRecorder::reply_by(std::function<CannedReply(const RecordedRequest&)> responder) {
  std::lock_guard lock(mutex_);
  responder_ = std::move(responder);
}

// The caller holds mutex_. With A and B queued and D as the default, four requests get A, B, D, D;
// a responder, once set, leaves the queue untouched.
CannedReply HttpRecorder::next_reply(const RecordedRequest& request) {
  if (responder_) return responder_(request);
  if (queued_.empty()) return default_reply_;
  CannedReply reply = std::move(queued_.front());
  queued_.erase(queued_.begin());
  return reply;
}

SilentServer::SilentServer() {
  socket_ = bound_loopback_socket(port_);
  if (::listen(socket_, 16) != 0) {
    ::close(socket_);
    throw std::runtime_error("cannot listen on 127.0.0.1");
  }
}

SilentServer::~SilentServer() { ::close(socket_); }

std::string SilentServer::url() const { return loopback_url(port_, "/soap"); }

RefusingAddress::RefusingAddress() { socket_ = bound_loopback_socket(port_); }

RefusingAddress::~RefusingAddress() { ::close(socket_); }

std::string RefusingAddress::url() const { return loopback_url(port_, "/soap"); }

TricklingServer::TricklingServer(std::string reply_body, std::chrono::milliseconds interval)
    : interval_(interval) {
  reply_ = "HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nContent-Length: " +
           std::to_string(reply_body.size()) + "\r\nConnection: close\r\n\r\n" + reply_body;
  socket_ = bound_loopback_socket(port_);
  if (::listen(socket_, 16) != 0) {
    ::close(socket_);
    throw std::runtime_error("cannot listen on 127.0.0.1");
  }
  // Started last: the threads read reply_, interval_ and socket_ without a lock, so these have to
  // be set by now.
  acceptor_ = std::thread([this] { accept_loop(); });
}

TricklingServer::~TricklingServer() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  stopping_.notify_all();
  // The acceptor goes first, as it alone adds to workers_; after that the list cannot grow under
  // the loop.
  acceptor_.join();
  for (std::thread& worker : workers_) worker.join();
  ::close(socket_);
}

std::string TricklingServer::url(std::string_view path) const { return loopback_url(port_, path); }

std::vector<std::string> TricklingServer::bodies() const {
  std::lock_guard lock(mutex_);
  return bodies_;
}

bool TricklingServer::pause() {
  std::unique_lock lock(mutex_);
  // wait_for returns stop_, so a full interval gives true and a stop ends the wait early with
  // false; a wakeup without a stop goes on waiting.
  return !stopping_.wait_for(lock, interval_, [this] { return stop_; });
}

void TricklingServer::accept_loop() {
  while (true) {
    {
      std::lock_guard lock(mutex_);
      if (stop_) return;
    }
    pollfd listening{socket_, POLLIN, 0};
    // The 20 ms limit brings the loop back to the stop_ check when no client comes.
    if (::poll(&listening, 1, 20) <= 0) continue;
    const int connection = ::accept4(socket_, nullptr, nullptr, SOCK_CLOEXEC);
    if (connection < 0) continue;
    ++open_;
    std::lock_guard lock(mutex_);
    workers_.emplace_back([this, connection] { serve(connection); });
  }
}

void TricklingServer::serve(int connection) {
  std::string request;
  std::size_t head_end = std::string::npos;
  // With a head of 100 bytes and a Content-Length of 20, reading goes on to 124 bytes, the 4 being
  // the blank line that ends the head. Without that header this stays 0.
  std::size_t wanted = 0;
  char buffer[4096];
  // Reads the head, then as much body as its Content-Length says.
  while (head_end == std::string::npos || request.size() < head_end + 4 + wanted) {
    pollfd readable{connection, POLLIN, 0};
    if (::poll(&readable, 1, 20) == 0) {
      std::lock_guard lock(mutex_);
      if (stop_) break;
      continue;
    }
    const ssize_t n = ::recv(connection, buffer, sizeof buffer, 0);
    if (n <= 0) break;
    request.append(buffer, static_cast<std::size_t>(n));
    if (head_end == std::string::npos &&
        (head_end = request.find("\r\n\r\n")) != std::string::npos) {
      std::string head = request.substr(0, head_end);
      std::transform(head.begin(), head.end(), head.begin(),
                     [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
      const std::size_t length = head.find("content-length:");
      // 15 is the length of "content-length:"; stoul skips the space after it and stops at the
      // line end.
      if (length != std::string::npos) wanted = std::stoul(head.substr(length + 15));
    }
  }
  if (head_end != std::string::npos) {
    std::lock_guard lock(mutex_);
    bodies_.push_back(request.substr(head_end + 4));
  }
  for (const char byte : reply_) {
    // The pause comes before each byte, so 100 bytes at 10 ms take at least a second. A stop ends
    // the reply without counting it as abandoned.
    if (!pause()) break;
    // MSG_NOSIGNAL turns a closed client into an error here; otherwise SIGPIPE would by default
    // end the test process.
    if (::send(connection, &byte, 1, MSG_NOSIGNAL) != 1) {
      ++abandoned_;
      break;
    }
    ++bytes_sent_;
  }
  ::close(connection);
  --open_;
}

}  // namespace lumora::test
