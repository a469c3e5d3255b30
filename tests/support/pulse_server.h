#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace lumora::test {

// A real PulseAudio server (Debian's pulseaudio) of the test's own: it listens on a socket in
// a private folder, has one null sink to play to and record from, and never reaches the
// machine's sound server, the session bus or a sound card. Clients find it through
// `client_environment()`, which also forbids them to start a server of their own.
class PulseServer {
 public:
  // `folder` holds the server's socket, state and log; it is made when missing.
  explicit PulseServer(const std::filesystem::path& folder);
  ~PulseServer();
  PulseServer(const PulseServer&) = delete;
  PulseServer& operator=(const PulseServer&) = delete;

  bool running() const { return pid_ > 0; }
  // Why it is not running, in words for a failed or skipped test.
  const std::string& reason() const { return reason_; }

  // "PULSE_SERVER=unix:...", "PULSE_CLIENTCONFIG=..." and the private runtime and state
  // folders, for a program started against this server.
  std::vector<std::string> client_environment() const;
  // The null sink's name; its monitor source is `sink_name() + ".monitor"`.
  static const char* sink_name() { return "lumora_null"; }

  // Runs `pactl ARGS...` against the server and returns what it printed ("" when it failed).
  std::string pactl(const std::vector<std::string>& args) const;
  // Starts `parec` recording the null sink's monitor, as a call program would record the
  // microphone; its output is thrown away. The caller ends it with kill().
  pid_t start_recording() const;
  // How many recording streams the server has now (`pactl list short source-outputs`).
  int recording_streams() const;

  // Stops the server at once, as a crashed sound server would go.
  void stop();

  const std::filesystem::path& folder() const { return folder_; }

 private:
  std::vector<std::string> server_environment() const;

  std::filesystem::path folder_;
  std::filesystem::path socket_;
  pid_t pid_ = -1;
  std::string reason_;
};

}  // namespace lumora::test
