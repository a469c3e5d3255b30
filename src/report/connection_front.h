#pragma once

#include <sys/types.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

typedef struct ssl_st SSL;
typedef struct ssl_ctx_st SSL_CTX;

namespace lumora::report {

class ConnectionFront;

// One accepted connection. The front reads its request into memory; a worker then serves it,
// reading the buffered bytes first. Every read ends at the connection's deadline and every
// write at the answer's (as long again from its first byte), so no sender or reader holds a
// worker longer than that.
class Connection {
 public:
  using Clock = std::chrono::steady_clock;

  Connection(ConnectionFront& front, int fd, SSL* tls, std::string peer_address, int peer_port,
             std::string address_key, Clock::time_point deadline);
  ~Connection();
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  // For the worker: the request's bytes (buffered ones first), then the answer's.
  ssize_t read(char* data, std::size_t size);
  ssize_t write(const char* data, std::size_t size);
  bool wait_readable();
  bool wait_writable();

  const std::string& peer_address() const { return peer_address_; }
  int peer_port() const { return peer_port_; }
  int fd() const { return fd_; }
  Clock::time_point deadline() const { return deadline_; }

 private:
  friend class ConnectionFront;
  enum class Received { more, nothing_yet, ended };
  // Reads what has arrived without waiting (the front's side).
  Received receive_available();
  // Sends what the socket takes now, for the front's short refusals.
  void send_without_waiting(const std::string& bytes);
  bool wait_for(short events, Clock::time_point until);
  // The answer has as long as the request had, from its first byte on.
  void start_answer();
  // Whether the last TLS call wants the socket writable rather than readable.
  bool tls_wants_write_ = false;
  bool handshake_done_ = false;

  ConnectionFront& front_;
  int fd_;
  SSL* tls_;
  std::string peer_address_;
  int peer_port_;
  std::string address_key_;
  Clock::time_point deadline_;
  Clock::time_point write_deadline_{};
  std::string received_;
  std::size_t read_at_ = 0;
};

struct FrontOptions {
  std::string host = "127.0.0.1";
  int port = 0;
  // The whole request (the TLS handshake, head and body) must arrive within this time.
  std::chrono::milliseconds request_time_limit{10'000};
  // Connections one client address may hold open at once (IPv6: one /64); 0: any number.
  int connections_per_address = 16;
  int workers = 16;
  std::size_t max_body_bytes = 1024 * 1024;
  SSL_CTX* tls = nullptr;  // set: every connection speaks TLS
  // What a connection gets when its time is up, when its head is too large, and when there
  // are too many connections: whole HTTP responses.
  std::string too_slow_answer;
  std::string head_too_large_answer;
  std::string busy_answer;
  std::function<void(const std::string&)> log;
};

// The listening socket and the front of the service. One thread waits on every connection
// at once (epoll) and reads each request into memory; only a whole request goes to one of a
// fixed number of workers. So slow senders cost a buffer each, never a worker; each is
// limited by an absolute deadline, and one address may hold only so many connections.
class ConnectionFront {
 public:
  using Serve = std::function<void(Connection&)>;

  ConnectionFront(FrontOptions options, Serve serve);
  ~ConnectionFront();
  ConnectionFront(const ConnectionFront&) = delete;
  ConnectionFront& operator=(const ConnectionFront&) = delete;

  // Binds and listens (SO_REUSEADDR only, so a second server on the same address fails);
  // returns the port. Throws std::runtime_error saying why.
  int bind();
  // Serves until stop(); bind() first.
  void run();
  // Safe from any thread, and before or after run().
  void stop();

  // Connections open now, for tests and the benchmark.
  std::size_t open_connections() const;

 private:
  friend class Connection;
  struct Waiting;
  void accept_all();
  void refuse(int fd, const std::string& answer);
  void progress(int fd);
  void hand_over(int fd);
  void drop(int fd);
  void expire_overdue();
  void work();
  enum class Admission { taken, address_full, server_full };
  Admission take_address(const std::string& key);
  void release_address(const std::string& key);
  void watch(int fd, bool for_writing, bool add);
  void tell(const std::string& line) const;

  FrontOptions options_;
  Serve serve_;
  std::size_t max_connections_;
  int listen_fd_ = -1;
  int epoll_fd_ = -1;
  int wake_fd_ = -1;
  std::map<int, std::unique_ptr<Waiting>> waiting_;
  Connection::Clock::time_point next_expiry_ = Connection::Clock::time_point::max();
  // Out of file descriptors: accepting waits a moment instead of spinning.
  Connection::Clock::time_point accept_paused_until_{};
  std::atomic<bool> stop_requested_{false};

  mutable std::mutex addresses_mutex_;
  struct AddressUse {
    int connections = 0;
    bool refusal_told = false;  // one log line while an address stays at its limit
  };
  std::map<std::string, AddressUse> per_address_;
  std::size_t open_ = 0;

  std::mutex queue_mutex_;
  std::condition_variable queue_changed_;
  std::deque<std::unique_ptr<Connection>> ready_;
  bool stopping_ = false;
  std::vector<std::thread> workers_;
};

}  // namespace lumora::report
