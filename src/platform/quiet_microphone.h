#pragma once

#include <sys/types.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "platform/quiet_source.h"

namespace lumora {

// Quiet while a program records sound: any recording stream (source output) on the user's
// sound server, PulseAudio or PipeWire through its PulseAudio interface, read with libpulse.
// A paused (corked) stream and the streams of this process do not count. The server is never
// started for the question; one that is away counts as not quiet.
//
// The connection is made on libpulse's own thread as soon as this source exists and kept, so
// a break moment costs one question to a server already connected; a server that went away
// is connected to again at the next question.
class MicrophoneQuiet final : public QuietSource {
 public:
  // Asks the server `server` names (a libpulse server text; empty: the user's own, as
  // libpulse finds it) and waits at most `wait` for each look.
  explicit MicrophoneQuiet(std::string server = {},
                           std::chrono::milliseconds wait = std::chrono::milliseconds(250),
                           pid_t own_pid = getpid());
  ~MicrophoneQuiet() override;
  MicrophoneQuiet(const MicrophoneQuiet&) = delete;
  MicrophoneQuiet& operator=(const MicrophoneQuiet&) = delete;

  // kMicrophoneInUse, or empty.
  std::string quiet_reason() override;
  // How many streams record now (not counting this process's and paused ones); nothing when
  // the server could not be asked within the limit.
  std::optional<int> recording_streams();

 private:
  struct Connection;
  std::unique_ptr<Connection> connection_;
  std::chrono::milliseconds wait_;
};

}  // namespace lumora
