#include "report/connection_front.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "report/request_framing.h"

namespace lumora::report {

namespace {

using Clock = Connection::Clock;

// A burst of uploads at the top of an hour must not see connections dropped; the kernel caps
// it at somaxconn.
constexpr int kListenBacklog = 1024;
// What one wake-up reads from one connection; a bigger request takes several.
constexpr std::size_t kReadPiece = 64 * 1024;
constexpr std::size_t kMostConnections = 4096;
// Descriptors kept free for the database, the log and the workers' own needs.
constexpr std::size_t kSpareDescriptors = 64;
constexpr auto kAcceptPause = std::chrono::milliseconds(100);

std::size_t most_connections() {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
    return kMostConnections;
  const auto usable = static_cast<std::size_t>(limit.rlim_cur);
  return std::clamp<std::size_t>(usable > kSpareDescriptors ? usable - kSpareDescriptors : 16, 16,
                                 kMostConnections);
}

int milliseconds_until(Clock::time_point until) {
  const auto now = Clock::now();
  if (until <= now) return 0;
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - now).count();
  return static_cast<int>(std::min<long long>(left, 60'000));
}

std::string numeric_host(const sockaddr_storage& address, socklen_t length, int& port) {
  char host[NI_MAXHOST] = "", service[NI_MAXSERV] = "";
  if (getnameinfo(reinterpret_cast<const sockaddr*>(&address), length, host, sizeof host, service,
                  sizeof service, NI_NUMERICHOST | NI_NUMERICSERV) != 0) {
    port = -1;
    return {};
  }
  port = std::atoi(service);
  return host;
}

// The address a connection counts against: IPv4 as it is, IPv6 by its /64, since one
// household or host is given a whole /64.
std::string address_key(const sockaddr_storage& address, const std::string& text) {
  if (address.ss_family != AF_INET6) return text;
  const auto& v6 = reinterpret_cast<const sockaddr_in6&>(address).sin6_addr;
  if (IN6_IS_ADDR_V4MAPPED(&v6)) {
    char v4[INET_ADDRSTRLEN] = "";
    inet_ntop(AF_INET, v6.s6_addr + 12, v4, sizeof v4);
    return v4;
  }
  in6_addr prefix{};
  std::memcpy(prefix.s6_addr, v6.s6_addr, 8);
  char text64[INET6_ADDRSTRLEN] = "";
  inet_ntop(AF_INET6, &prefix, text64, sizeof text64);
  return std::string(text64) + "/64";
}

std::string host_and_port(const std::string& host, int port) {
  const bool v6 = host.find(':') != std::string::npos;
  return (v6 ? "[" + host + "]" : host) + ":" + std::to_string(port);
}

// TLS writes through write(2), which raises SIGPIPE on a connection the peer has closed;
// blocked in the threads that write, the signal stays pending and the write fails with EPIPE.
class SigpipeBlocked {
 public:
  SigpipeBlocked() {
    sigemptyset(&pipe_);
    sigaddset(&pipe_, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe_, &before_);
  }
  // A SIGPIPE still pending is taken first, or unblocking would deliver it.
  ~SigpipeBlocked() {
    sigset_t pending;
    sigpending(&pending);
    const timespec now{0, 0};
    if (sigismember(&pending, SIGPIPE)) sigtimedwait(&pipe_, nullptr, &now);
    pthread_sigmask(SIG_SETMASK, &before_, nullptr);
  }
  SigpipeBlocked(const SigpipeBlocked&) = delete;
  SigpipeBlocked& operator=(const SigpipeBlocked&) = delete;

 private:
  sigset_t pipe_;
  sigset_t before_;
};

void close_socket(int fd) {
  ::shutdown(fd, SHUT_RDWR);
  ::close(fd);
}

}  // namespace

struct ConnectionFront::Waiting {
  explicit Waiting(std::unique_ptr<Connection> c, std::size_t max_body_bytes)
      : connection(std::move(c)), framing(max_body_bytes) {}
  std::unique_ptr<Connection> connection;
  RequestFraming framing;
  bool continue_sent = false;
  bool watching_write = false;
};

// ---- Connection ----

Connection::Connection(ConnectionFront& front, int fd, SSL* tls, std::string peer_address,
                       int peer_port, std::string address_key, Clock::time_point deadline)
    : front_(front),
      fd_(fd),
      tls_(tls),
      peer_address_(std::move(peer_address)),
      peer_port_(peer_port),
      address_key_(std::move(address_key)),
      deadline_(deadline) {}

Connection::~Connection() {
  if (tls_) {
    if (handshake_done_) {
      ERR_clear_error();
      SSL_shutdown(tls_);
    }
    SSL_free(tls_);
  }
  close_socket(fd_);
  front_.release_address(address_key_);
}

bool Connection::wait_for(short events, Clock::time_point until) {
  for (;;) {
    pollfd one{fd_, events, 0};
    const int ready = ::poll(&one, 1, milliseconds_until(until));
    if (ready > 0) return true;
    if (ready == 0 && Clock::now() >= until) return false;
    if (ready < 0 && errno != EINTR) return false;
  }
}

Connection::Received Connection::receive_available() {
  char piece[16 * 1024];
  std::size_t taken = 0;
  if (tls_ && !handshake_done_) {
    ERR_clear_error();
    const int done = SSL_do_handshake(tls_);
    if (done != 1) {
      const int error = SSL_get_error(tls_, done);
      if (error == SSL_ERROR_WANT_READ || error == SSL_ERROR_WANT_WRITE) {
        tls_wants_write_ = error == SSL_ERROR_WANT_WRITE;
        return Received::nothing_yet;
      }
      return Received::ended;
    }
    handshake_done_ = true;
  }
  // TLS may hold a decrypted record the socket no longer signals: take it too.
  while (taken < kReadPiece || (tls_ && SSL_pending(tls_) > 0)) {
    ssize_t n = 0;
    if (tls_) {
      ERR_clear_error();
      n = SSL_read(tls_, piece, sizeof piece);
      if (n <= 0) {
        const int error = SSL_get_error(tls_, static_cast<int>(n));
        if (error == SSL_ERROR_WANT_READ || error == SSL_ERROR_WANT_WRITE) {
          tls_wants_write_ = error == SSL_ERROR_WANT_WRITE;
          break;
        }
        return Received::ended;
      }
    } else {
      n = ::recv(fd_, piece, sizeof piece, 0);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
      if (n <= 0) return Received::ended;
    }
    received_.append(piece, static_cast<std::size_t>(n));
    taken += static_cast<std::size_t>(n);
  }
  return taken > 0 ? Received::more : Received::nothing_yet;
}

void Connection::send_without_waiting(const std::string& bytes) {
  if (bytes.empty()) return;
  if (tls_) {
    if (!handshake_done_) return;
    ERR_clear_error();
    SSL_write(tls_, bytes.data(), static_cast<int>(bytes.size()));
    return;
  }
  ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
}

ssize_t Connection::read(char* data, std::size_t size) {
  if (read_at_ < received_.size()) {
    const std::size_t n = std::min(size, received_.size() - read_at_);
    std::memcpy(data, received_.data() + read_at_, n);
    read_at_ += n;
    if (read_at_ == received_.size()) {
      received_.clear();
      read_at_ = 0;
    }
    return static_cast<ssize_t>(n);
  }
  for (;;) {
    short wanted = POLLIN;
    if (tls_) {
      ERR_clear_error();
      const int n = SSL_read(tls_, data, static_cast<int>(std::min<std::size_t>(size, 1 << 30)));
      if (n > 0) return n;
      const int error = SSL_get_error(tls_, n);
      if (error == SSL_ERROR_ZERO_RETURN) return 0;
      if (error == SSL_ERROR_WANT_WRITE) {
        wanted = POLLOUT;
      } else if (error != SSL_ERROR_WANT_READ) {
        return -1;
      }
    } else {
      const ssize_t n = ::recv(fd_, data, size, 0);
      if (n >= 0) return n;
      if (errno == EINTR) continue;
      if (errno != EAGAIN && errno != EWOULDBLOCK) return -1;
    }
    if (!wait_for(wanted, deadline_)) return -1;
  }
}

void Connection::start_answer() {
  if (write_deadline_ == Clock::time_point{})
    write_deadline_ = Clock::now() + front_.options_.request_time_limit;
}

ssize_t Connection::write(const char* data, std::size_t size) {
  start_answer();
  for (;;) {
    short wanted = POLLOUT;
    if (tls_) {
      ERR_clear_error();
      const int n = SSL_write(tls_, data, static_cast<int>(std::min<std::size_t>(size, 1 << 30)));
      if (n > 0) return n;
      const int error = SSL_get_error(tls_, n);
      if (error == SSL_ERROR_WANT_READ) {
        wanted = POLLIN;
      } else if (error != SSL_ERROR_WANT_WRITE) {
        return -1;
      }
    } else {
      const ssize_t n = ::send(fd_, data, size, MSG_NOSIGNAL);
      if (n >= 0) return n;
      if (errno == EINTR) continue;
      if (errno != EAGAIN && errno != EWOULDBLOCK) return -1;
    }
    if (!wait_for(wanted, write_deadline_)) return -1;
  }
}

bool Connection::wait_readable() {
  if (read_at_ < received_.size()) return true;
  if (tls_ && SSL_pending(tls_) > 0) return true;
  return wait_for(POLLIN, deadline_);
}

bool Connection::wait_writable() {
  start_answer();
  return wait_for(POLLOUT, write_deadline_);
}

// ---- ConnectionFront ----

ConnectionFront::ConnectionFront(FrontOptions options, Serve serve)
    : options_(std::move(options)), serve_(std::move(serve)), max_connections_(most_connections()) {
  epoll_fd_ = epoll_create1(EPOLL_CLOEXEC);
  wake_fd_ = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  if (epoll_fd_ < 0 || wake_fd_ < 0) throw std::runtime_error(std::strerror(errno));
}

ConnectionFront::~ConnectionFront() {
  stop();
  waiting_.clear();
  if (listen_fd_ >= 0) ::close(listen_fd_);
  ::close(wake_fd_);
  ::close(epoll_fd_);
}

int ConnectionFront::bind() {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
  addrinfo* found = nullptr;
  const std::string where = host_and_port(options_.host, options_.port);
  const std::string port = std::to_string(options_.port);
  if (const int error = getaddrinfo(options_.host.c_str(), port.c_str(), &hints, &found)) {
    throw std::runtime_error("cannot listen on " + where + ": " + gai_strerror(error));
  }
  int last_error = 0;
  for (addrinfo* a = found; a && listen_fd_ < 0; a = a->ai_next) {
    const int fd =
        ::socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol);
    if (fd < 0) {
      last_error = errno;
      continue;
    }
    // SO_REUSEADDR lets a restart bind while old connections linger in TIME_WAIT; never
    // SO_REUSEPORT, which would let a second server share the port and split the requests.
    const int yes = 1;
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    if (::bind(fd, a->ai_addr, a->ai_addrlen) != 0 || ::listen(fd, kListenBacklog) != 0) {
      last_error = errno;
      ::close(fd);
      continue;
    }
    listen_fd_ = fd;
  }
  freeaddrinfo(found);
  if (listen_fd_ < 0) {
    throw std::runtime_error("cannot listen on " + where + ": " + std::strerror(last_error));
  }
  sockaddr_storage bound{};
  socklen_t length = sizeof bound;
  getsockname(listen_fd_, reinterpret_cast<sockaddr*>(&bound), &length);
  int bound_port = 0;
  numeric_host(bound, length, bound_port);
  return bound_port;
}

void ConnectionFront::watch(int fd, bool for_writing, bool add) {
  epoll_event event{};
  event.events = for_writing ? EPOLLOUT : EPOLLIN;
  event.data.fd = fd;
  epoll_ctl(epoll_fd_, add ? EPOLL_CTL_ADD : EPOLL_CTL_MOD, fd, &event);
}

void ConnectionFront::run() {
  if (listen_fd_ < 0) throw std::runtime_error("run() before bind()");
  const SigpipeBlocked quiet_pipes;
  watch(listen_fd_, false, true);
  watch(wake_fd_, false, true);
  {
    std::lock_guard lock(queue_mutex_);
    stopping_ = false;
  }
  for (int i = 0; i < std::max(1, options_.workers); ++i) workers_.emplace_back([this] { work(); });
  std::vector<epoll_event> events(256);
  while (!stop_requested_) {
    Clock::time_point wake = next_expiry_;
    if (accept_paused_until_ != Clock::time_point{}) wake = std::min(wake, accept_paused_until_);
    const int timeout = wake == Clock::time_point::max() ? -1 : milliseconds_until(wake);
    const int count =
        epoll_wait(epoll_fd_, events.data(), static_cast<int>(events.size()), timeout);
    if (count < 0 && errno != EINTR) break;
    for (int i = 0; i < count; ++i) {
      const int fd = events[i].data.fd;
      if (fd == listen_fd_) {
        accept_all();
      } else if (fd == wake_fd_) {
        std::uint64_t ignored = 0;
        [[maybe_unused]] const auto n = ::read(wake_fd_, &ignored, sizeof ignored);
      } else if (waiting_.count(fd)) {
        progress(fd);
      }
    }
    if (accept_paused_until_ != Clock::time_point{} && Clock::now() >= accept_paused_until_) {
      accept_paused_until_ = {};
      watch(listen_fd_, false, false);
    }
    expire_overdue();
  }
  // Requests not yet whole are dropped; whole ones still get their answers.
  for (auto& [fd, w] : waiting_) epoll_ctl(epoll_fd_, EPOLL_CTL_DEL, fd, nullptr);
  waiting_.clear();
  {
    std::lock_guard lock(queue_mutex_);
    stopping_ = true;
  }
  queue_changed_.notify_all();
  for (std::thread& worker : workers_) worker.join();
  workers_.clear();
  epoll_ctl(epoll_fd_, EPOLL_CTL_DEL, listen_fd_, nullptr);
  epoll_ctl(epoll_fd_, EPOLL_CTL_DEL, wake_fd_, nullptr);
}

void ConnectionFront::stop() {
  stop_requested_ = true;
  const std::uint64_t one = 1;
  [[maybe_unused]] const auto n = ::write(wake_fd_, &one, sizeof one);
}

std::size_t ConnectionFront::open_connections() const {
  std::lock_guard lock(addresses_mutex_);
  return open_;
}

void ConnectionFront::accept_all() {
  for (;;) {
    sockaddr_storage peer{};
    socklen_t length = sizeof peer;
    const int fd = accept4(listen_fd_, reinterpret_cast<sockaddr*>(&peer), &length,
                           SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (fd < 0) {
      if (errno == EINTR || errno == ECONNABORTED) continue;
      if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
        tell("out of file descriptors; accepting again in a moment");
        epoll_event none{};
        none.data.fd = listen_fd_;
        epoll_ctl(epoll_fd_, EPOLL_CTL_MOD, listen_fd_, &none);
        accept_paused_until_ = Clock::now() + kAcceptPause;
      }
      return;
    }
    int port = -1;
    const std::string text = numeric_host(peer, length, port);
    const std::string key = address_key(peer, text);
    if (take_address(key) != Admission::taken) {
      refuse(fd, options_.busy_answer);
      continue;
    }
    SSL* tls = nullptr;
    if (options_.tls) {
      tls = SSL_new(options_.tls);
      if (!tls || SSL_set_fd(tls, fd) != 1) {
        if (tls) SSL_free(tls);
        close_socket(fd);
        release_address(key);
        continue;
      }
      SSL_set_accept_state(tls);
    }
    const auto deadline = Clock::now() + options_.request_time_limit;
    auto connection = std::make_unique<Connection>(*this, fd, tls, text, port, key, deadline);
    waiting_.emplace(fd, std::make_unique<Waiting>(std::move(connection), options_.max_body_bytes));
    next_expiry_ = std::min(next_expiry_, deadline);
    watch(fd, false, true);
  }
}

void ConnectionFront::refuse(int fd, const std::string& answer) {
  if (!options_.tls && !answer.empty()) {
    ::send(fd, answer.data(), answer.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
  }
  close_socket(fd);
}

void ConnectionFront::progress(int fd) {
  Waiting& w = *waiting_.at(fd);
  Connection& c = *w.connection;
  const Connection::Received received = c.receive_available();
  if (c.tls_ && !c.handshake_done_) {
    if (received == Connection::Received::ended) return drop(fd);
  } else {
    switch (w.framing.feed(c.received_)) {
      case RequestFraming::State::whole:
      case RequestFraming::State::hand_over:
        return hand_over(fd);
      case RequestFraming::State::head_too_large:
        c.send_without_waiting(options_.head_too_large_answer);
        return drop(fd);
      case RequestFraming::State::waiting:
        break;
    }
    if (received == Connection::Received::ended) return drop(fd);
    if (w.framing.expects_continue() && !w.continue_sent) {
      c.send_without_waiting("HTTP/1.1 100 Continue\r\n\r\n");
      w.continue_sent = true;
    }
  }
  if (c.tls_wants_write_ != w.watching_write) {
    w.watching_write = c.tls_wants_write_;
    watch(fd, w.watching_write, false);
  }
}

void ConnectionFront::hand_over(int fd) {
  epoll_ctl(epoll_fd_, EPOLL_CTL_DEL, fd, nullptr);
  auto found = waiting_.find(fd);
  std::unique_ptr<Connection> connection = std::move(found->second->connection);
  waiting_.erase(found);
  {
    std::lock_guard lock(queue_mutex_);
    ready_.push_back(std::move(connection));
  }
  queue_changed_.notify_one();
}

void ConnectionFront::drop(int fd) {
  epoll_ctl(epoll_fd_, EPOLL_CTL_DEL, fd, nullptr);
  waiting_.erase(fd);
}

void ConnectionFront::expire_overdue() {
  const auto now = Clock::now();
  if (now < next_expiry_) return;
  next_expiry_ = Clock::time_point::max();
  std::vector<int> overdue;
  for (const auto& [fd, w] : waiting_) {
    const Clock::time_point deadline = w->connection->deadline();
    if (deadline <= now) {
      overdue.push_back(fd);
    } else {
      next_expiry_ = std::min(next_expiry_, deadline);
    }
  }
  for (const int fd : overdue) {
    waiting_.at(fd)->connection->send_without_waiting(options_.too_slow_answer);
    drop(fd);
  }
  if (!overdue.empty()) {
    tell(std::to_string(overdue.size()) +
         " connection(s) closed: the request did not arrive within " +
         std::to_string(options_.request_time_limit.count()) + " ms");
  }
}

void ConnectionFront::work() {
  const SigpipeBlocked quiet_pipes;
  for (;;) {
    std::unique_ptr<Connection> connection;
    {
      std::unique_lock lock(queue_mutex_);
      queue_changed_.wait(lock, [&] { return stopping_ || !ready_.empty(); });
      if (ready_.empty()) return;
      connection = std::move(ready_.front());
      ready_.pop_front();
    }
    try {
      serve_(*connection);
    } catch (const std::exception& e) {
      tell(std::string("a request failed: ") + e.what());
    }
  }
}

ConnectionFront::Admission ConnectionFront::take_address(const std::string& key) {
  std::lock_guard lock(addresses_mutex_);
  if (open_ >= max_connections_) return Admission::server_full;
  AddressUse& use = per_address_[key];
  if (options_.connections_per_address > 0 && use.connections >= options_.connections_per_address) {
    if (!use.refusal_told) {
      use.refusal_told = true;
      tell(key + " holds " + std::to_string(use.connections) +
           " connections, the most one address may; further ones are refused");
    }
    return Admission::address_full;
  }
  ++use.connections;
  ++open_;
  return Admission::taken;
}

void ConnectionFront::release_address(const std::string& key) {
  std::lock_guard lock(addresses_mutex_);
  --open_;
  const auto found = per_address_.find(key);
  if (found == per_address_.end()) return;
  AddressUse& use = found->second;
  if (--use.connections <= 0) {
    per_address_.erase(found);
  } else if (use.connections < options_.connections_per_address) {
    use.refusal_told = false;
  }
}

void ConnectionFront::tell(const std::string& line) const {
  if (options_.log) options_.log(line);
}

}  // namespace lumora::report
