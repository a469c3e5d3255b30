#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lumora {

// Whether the user must not be interrupted now: a full-screen program has the focus, or the
// desktop's do-not-disturb is on. Asked only at a break moment (and now and then while a
// break waits), never every second.
class QuietSource {
 public:
  virtual ~QuietSource() = default;
  // Why it is quiet now, in a few words for the debug log ("full-screen window"); the
  // empty text when it is not.
  virtual std::string quiet_reason() = 0;
};

// Quiet when any of its sources is; the first that is gives the reason.
class AnyQuietSource final : public QuietSource {
 public:
  // The sources must outlive this one; null entries are skipped.
  explicit AnyQuietSource(std::vector<QuietSource*> sources) : sources_(std::move(sources)) {}
  std::string quiet_reason() override {
    for (QuietSource* source : sources_) {
      if (source == nullptr) continue;
      std::string reason = source->quiet_reason();
      if (!reason.empty()) return reason;
    }
    return {};
  }

 private:
  std::vector<QuietSource*> sources_;
};

// What a call or a chosen program holds breaks for, as the call sources name it: fixed
// texts for the debug log that the windows turn into the user's words.
inline constexpr std::string_view kMicrophoneInUse = "microphone in use";
inline constexpr std::string_view kCameraInUse = "camera in use";
inline constexpr std::string_view kStayAwake = "idle inhibitor";
inline constexpr std::string_view kProgramRunning = " is running";

// The reason for a listed program that runs ("zoom is running").
inline std::string program_running_reason(std::string_view program) {
  return std::string(program) + std::string(kProgramRunning);
}

// The program a reason of program_running_reason names; empty for any other reason.
inline std::string running_program_in(std::string_view reason) {
  if (reason.size() <= kProgramRunning.size() || !reason.ends_with(kProgramRunning)) return {};
  return std::string(reason.substr(0, reason.size() - kProgramRunning.size()));
}

// Whether the user is in a call or runs a program they listed: the microphone or camera in
// use, a program that asked the desktop to stay awake, a listed program running. Asked, like
// QuietSource, only at a break moment and now and then while a break waits.
class CallQuietSource {
 public:
  virtual ~CallQuietSource() = default;
  // Why breaks should wait now (one of the texts above), or empty; `listed_programs` are the
  // program names the user chose.
  virtual std::string call_reason(const std::vector<std::string>& listed_programs) = 0;
};

}  // namespace lumora
