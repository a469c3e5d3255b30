#pragma once

// A connection to a Unix socket, as any program on the machine could open one: what the tests
// send to the single-instance channel of the running program.
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

namespace lumora::test {

class SocketPeer {
 public:
  explicit SocketPeer(const std::filesystem::path& socket_file) {
    fd_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, socket_file.c_str(), sizeof(address.sun_path) - 1);
    connected_ = connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
  }
  ~SocketPeer() { close(fd_); }
  SocketPeer(const SocketPeer&) = delete;
  SocketPeer& operator=(const SocketPeer&) = delete;

  bool connected() const { return connected_; }
  // Sends `bytes` as far as the other end takes them without waiting, then says it is done.
  void send_and_finish(const std::string& bytes) {
    fcntl(fd_, F_SETFL, fcntl(fd_, F_GETFL) | O_NONBLOCK);
    (void)send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    shutdown(fd_, SHUT_WR);
  }
  // True once the other end has closed the connection: it has dealt with what was sent.
  bool closed_by_other_end() {
    pollfd entry{fd_, POLLIN, 0};
    if (poll(&entry, 1, 0) <= 0) return false;
    char byte = 0;
    const ssize_t got = recv(fd_, &byte, 1, MSG_DONTWAIT);
    return got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK);
  }

 private:
  int fd_ = -1;
  bool connected_ = false;
};

}  // namespace lumora::test
