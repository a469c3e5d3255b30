#pragma once

#include <sys/types.h>

#include <QObject>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

class QSocketNotifier;

namespace lumora {

// How a second start reaches the Lumora that holds the session's lock: a Unix socket beside
// the lock file, in the same private folder and named for the session the same way. The
// second start sends the one word below and closes; the running program then shows its main
// window, as a click on the tray icon does.
inline constexpr std::string_view kShowRequest = "show";

// The channel's socket for the lock file `lock_file` ("lumora-<session>.lock" gives
// "lumora-<session>.socket").
std::filesystem::path channel_path(const std::filesystem::path& lock_file);

// The second start's side: asks the program listening at `socket_file` to show its main
// window.
// Answers nothing once the request is handed over, else why it could not be (no channel, as
// with an older copy that has none; a channel of another user). Waits at most `limit` for a
// busy channel.
std::optional<std::string> send_show_request(
    const std::filesystem::path& socket_file,
    std::chrono::milliseconds limit = std::chrono::milliseconds(1000));

// The running program's side. Listens at the socket without ever blocking the thread: each
// peer is read as the event loop reports bytes, at most a few bytes of it, and dropped after
// a short deadline. Only a peer of this same user that sends exactly kShowRequest and closes
// asks for the window; anything else is ignored. The caller holds the session's lock, so a
// socket left at the path by an earlier run that ended hard is its own to replace.
class SingleInstanceChannel final : public QObject {
  Q_OBJECT

 public:
  // Peers read at once; more are turned away until one ends.
  static constexpr int kPeerLimit = 8;
  // How long a peer may take to send its request and close.
  static constexpr std::chrono::milliseconds kPeerDeadline{2000};

  explicit SingleInstanceChannel(std::filesystem::path socket_file,
                                 std::chrono::milliseconds peer_deadline = kPeerDeadline,
                                 QObject* parent = nullptr);
  ~SingleInstanceChannel() override;
  SingleInstanceChannel(const SingleInstanceChannel&) = delete;
  SingleInstanceChannel& operator=(const SingleInstanceChannel&) = delete;

  bool listening() const { return listen_fd_ >= 0; }
  // Why the channel could not be opened; empty while it listens.
  const std::string& problem() const { return problem_; }
  const std::filesystem::path& path() const { return path_; }
  // The peers being read now.
  int peer_count() const { return peers_; }

 signals:
  // A second start asked for the main window.
  void show_requested();

 private:
  class Peer;

  void listen_at_path();
  void accept_waiting_peers();
  void read_peer(Peer& peer);
  void drop_peer(Peer& peer);

  std::filesystem::path path_;
  std::chrono::milliseconds peer_deadline_;
  std::string problem_;
  int listen_fd_ = -1;
  // The socket file this channel made, so only that one is removed at the end.
  ino_t socket_inode_ = 0;
  QSocketNotifier* notifier_ = nullptr;
  int peers_ = 0;
};

}  // namespace lumora
