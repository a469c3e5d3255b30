#include "app/single_instance_channel.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QString>
#include <QTimer>
#include <cerrno>
#include <cstring>
#include <utility>

namespace lumora {
namespace {

namespace fs = std::filesystem;

QString translated(const char* text) {
  return QCoreApplication::translate("lumora::SingleInstanceChannel", text);
}

QString system_reason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

QString shown(const fs::path& path) { return QString::fromStdString(path.string()); }

// The socket address of `path`; false when the path does not fit in one.
bool socket_address(const fs::path& path, sockaddr_un& address) {
  const std::string text = path.string();
  address = {};
  address.sun_family = AF_UNIX;
  if (text.empty() || text.size() >= sizeof(address.sun_path)) return false;
  std::memcpy(address.sun_path, text.c_str(), text.size() + 1);
  return true;
}

// The user at the other end of a connected socket (the peer's, or for a client the
// listener's), as the kernel saw it.
bool peer_is_this_user(int fd) {
  ucred peer{};
  socklen_t size = sizeof(peer);
  return getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == geteuid();
}

}  // namespace

fs::path channel_path(const fs::path& lock_file) {
  if (lock_file.empty()) return {};
  return fs::path(lock_file).replace_extension(".socket");
}

std::optional<std::string> send_show_request(const fs::path& socket_file,
                                             std::chrono::milliseconds limit) {
  sockaddr_un address{};
  if (!socket_address(socket_file, address))
    return translated(QT_TRANSLATE_NOOP("lumora::SingleInstanceChannel",
                                        "the path %1 is too long for a socket"))
        .arg(shown(socket_file))
        .toStdString();
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return system_reason(errno).toStdString();
  const auto fail = [fd](const QString& why) {
    close(fd);
    return std::optional<std::string>(why.toStdString());
  };
  // A channel whose queue is full makes connect wait; the limit bounds that wait.
  const timeval timeout{static_cast<time_t>(limit.count() / 1000),
                        static_cast<suseconds_t>(limit.count() % 1000 * 1000)};
  setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof(timeout));
  if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
    const int error = errno;
    return fail(translated(QT_TRANSLATE_NOOP("lumora::SingleInstanceChannel", "%1: %2"))
                    .arg(shown(socket_file), system_reason(error)));
  }
  if (!peer_is_this_user(fd))
    return fail(
        translated(QT_TRANSLATE_NOOP("lumora::SingleInstanceChannel", "%1 belongs to another user"))
            .arg(shown(socket_file)));
  const auto sent = send(fd, kShowRequest.data(), kShowRequest.size(), MSG_NOSIGNAL);
  if (sent != static_cast<ssize_t>(kShowRequest.size())) {
    const int error = errno;
    return fail(translated(QT_TRANSLATE_NOOP("lumora::SingleInstanceChannel", "%1: %2"))
                    .arg(shown(socket_file), system_reason(error)));
  }
  close(fd);
  return std::nullopt;
}

// One connected second start: what it has sent so far, read only when the event loop says
// there is something to read.
class SingleInstanceChannel::Peer final : public QObject {
 public:
  Peer(int fd, QObject* parent) : QObject(parent), fd_(fd), notifier_(fd, QSocketNotifier::Read) {
    deadline_.setSingleShot(true);
  }
  ~Peer() override { end(); }
  Peer(const Peer&) = delete;
  Peer& operator=(const Peer&) = delete;

  // Stops reading and closes the connection; true the first time.
  bool end() {
    if (fd_ < 0) return false;
    notifier_.setEnabled(false);
    deadline_.stop();
    close(fd_);
    fd_ = -1;
    return true;
  }

  int fd_;
  QSocketNotifier notifier_;
  QTimer deadline_;
  std::string received_;
};

SingleInstanceChannel::SingleInstanceChannel(fs::path socket_file,
                                             std::chrono::milliseconds peer_deadline,
                                             QObject* parent)
    : QObject(parent), path_(std::move(socket_file)), peer_deadline_(peer_deadline) {
  listen_at_path();
}

SingleInstanceChannel::~SingleInstanceChannel() {
  if (listen_fd_ < 0) return;
  close(listen_fd_);
  struct stat info {};
  if (lstat(path_.c_str(), &info) == 0 && S_ISSOCK(info.st_mode) && info.st_ino == socket_inode_)
    unlink(path_.c_str());
}

void SingleInstanceChannel::listen_at_path() {
  sockaddr_un address{};
  if (!socket_address(path_, address)) {
    problem_ = translated(QT_TRANSLATE_NOOP("lumora::SingleInstanceChannel",
                                            "the path %1 is too long for a socket"))
                   .arg(shown(path_))
                   .toStdString();
    return;
  }
  // What an earlier run left behind (it ended without removing its socket) is replaced;
  // anything that is not a socket of this user is left alone.
  struct stat info {};
  if (lstat(path_.c_str(), &info) == 0) {
    if (!S_ISSOCK(info.st_mode) || info.st_uid != geteuid()) {
      problem_ = translated(QT_TRANSLATE_NOOP("lumora::SingleInstanceChannel",
                                              "%1 is not a socket of this user"))
                     .arg(shown(path_))
                     .toStdString();
      return;
    }
    unlink(path_.c_str());
  }
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  const bool bound =
      fd >= 0 && bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
  if (!bound || chmod(path_.c_str(), 0600) != 0 || listen(fd, kPeerLimit) != 0 ||
      lstat(path_.c_str(), &info) != 0) {
    const int error = errno;
    problem_ =
        translated(QT_TRANSLATE_NOOP("lumora::SingleInstanceChannel", "cannot listen at %1: %2"))
            .arg(shown(path_), system_reason(error))
            .toStdString();
    if (bound) unlink(path_.c_str());
    if (fd >= 0) close(fd);
    return;
  }
  listen_fd_ = fd;
  socket_inode_ = info.st_ino;
  notifier_ = new QSocketNotifier(fd, QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, [this] { accept_waiting_peers(); });
}

void SingleInstanceChannel::accept_waiting_peers() {
  // A few at a time: the rest wait for the next turn of the event loop.
  for (int turn = 0; turn < 2 * kPeerLimit; ++turn) {
    const int fd = accept4(listen_fd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (fd < 0) {
      if (errno == EAGAIN || errno == EWOULDBLOCK) return;
      if (errno == EINTR || errno == ECONNABORTED) continue;
      // Out of descriptors or memory: the waiting peer would wake the loop at once again, so
      // listening pauses for a while instead.
      notifier_->setEnabled(false);
      QTimer::singleShot(peer_deadline_, this, [this] { notifier_->setEnabled(true); });
      return;
    }
    if (peers_ >= kPeerLimit || !peer_is_this_user(fd)) {
      close(fd);
      continue;
    }
    ++peers_;
    auto* peer = new Peer(fd, this);
    connect(&peer->notifier_, &QSocketNotifier::activated, this,
            [this, peer] { read_peer(*peer); });
    connect(&peer->deadline_, &QTimer::timeout, this, [this, peer] { drop_peer(*peer); });
    peer->deadline_.start(peer_deadline_);
  }
}

void SingleInstanceChannel::read_peer(Peer& peer) {
  char bytes[16];
  for (;;) {
    const ssize_t got = recv(peer.fd_, bytes, sizeof(bytes), MSG_DONTWAIT);
    if (got > 0) {
      peer.received_.append(bytes, static_cast<std::size_t>(got));
      // Longer than the request: not the request, whatever follows.
      if (peer.received_.size() > kShowRequest.size()) return drop_peer(peer);
      continue;
    }
    if (got < 0 && errno == EINTR) continue;
    if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
    // The peer closed (or the connection failed): its request is whole.
    const bool asked = got == 0 && peer.received_ == kShowRequest;
    drop_peer(peer);
    if (asked) emit show_requested();
    return;
  }
}

void SingleInstanceChannel::drop_peer(Peer& peer) {
  if (!peer.end()) return;
  --peers_;
  peer.deleteLater();
}

}  // namespace lumora
