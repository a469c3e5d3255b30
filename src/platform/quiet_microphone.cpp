#include "platform/quiet_microphone.h"

#include <pulse/context.h>
#include <pulse/introspect.h>
#include <pulse/mainloop.h>
#include <pulse/operation.h>
#include <pulse/proplist.h>

#include <charconv>
#include <cstring>
#include <utility>

namespace lumora {

namespace {

using Clock = std::chrono::steady_clock;

// What the listing gathers, filled by libpulse's callback.
struct Listing {
  pid_t own_pid = 0;
  int recording = 0;
  bool done = false;
  bool failed = false;
};

bool belongs_to(const pa_source_output_info& stream, pid_t pid) {
  const char* text = pa_proplist_gets(stream.proplist, PA_PROP_APPLICATION_PROCESS_ID);
  if (text == nullptr) return false;
  long long number = 0;
  const auto [end, error] = std::from_chars(text, text + std::strlen(text), number);
  return error == std::errc() && *end == '\0' && number == pid;
}

void take_stream(pa_context*, const pa_source_output_info* stream, int end, void* data) {
  auto& listing = *static_cast<Listing*>(data);
  if (end < 0) {
    listing.failed = true;
    return;
  }
  if (end > 0) {
    listing.done = true;
    return;
  }
  if (stream == nullptr || stream->corked != 0 || belongs_to(*stream, listing.own_pid)) return;
  ++listing.recording;
}

// A libpulse connection that lives for one question, on a loop this thread runs itself, so
// that no wait is longer than what is left of the limit.
class OneQuestion {
 public:
  explicit OneQuestion(Clock::time_point deadline) : deadline_(deadline) {}
  ~OneQuestion() {
    if (context_ != nullptr) {
      pa_context_disconnect(context_);
      pa_context_unref(context_);
    }
    if (loop_ != nullptr) pa_mainloop_free(loop_);
  }
  OneQuestion(const OneQuestion&) = delete;
  OneQuestion& operator=(const OneQuestion&) = delete;

  bool connect(const std::string& server) {
    loop_ = pa_mainloop_new();
    if (loop_ == nullptr) return false;
    context_ = pa_context_new(pa_mainloop_get_api(loop_), "Lumora");
    if (context_ == nullptr) return false;
    // Never start a sound server just to ask whether one records.
    if (pa_context_connect(context_, server.empty() ? nullptr : server.c_str(),
                           PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
      return false;
    }
    while (true) {
      const pa_context_state_t state = pa_context_get_state(context_);
      if (state == PA_CONTEXT_READY) return true;
      if (!PA_CONTEXT_IS_GOOD(state) || !turn()) return false;
    }
  }

  std::optional<int> count_recording(pid_t own_pid) {
    Listing listing{.own_pid = own_pid};
    pa_operation* operation =
        pa_context_get_source_output_info_list(context_, &take_stream, &listing);
    if (operation == nullptr) return std::nullopt;
    while (!listing.done && !listing.failed && turn()) {
    }
    // Cancelled before the loop goes, so the callback never sees the listing after this.
    pa_operation_cancel(operation);
    pa_operation_unref(operation);
    if (!listing.done || listing.failed) return std::nullopt;
    return listing.recording;
  }

 private:
  // One turn of the loop, waiting no longer than the deadline; false once it has passed.
  bool turn() {
    const auto left =
        std::chrono::duration_cast<std::chrono::microseconds>(deadline_ - Clock::now()).count();
    if (left <= 0) return false;
    if (pa_mainloop_prepare(loop_, static_cast<int>(left)) < 0) return false;
    if (pa_mainloop_poll(loop_) < 0) return false;
    return pa_mainloop_dispatch(loop_) >= 0;
  }

  Clock::time_point deadline_;
  pa_mainloop* loop_ = nullptr;
  pa_context* context_ = nullptr;
};

}  // namespace

MicrophoneQuiet::MicrophoneQuiet(std::string server, std::chrono::milliseconds wait, pid_t own_pid)
    : server_(std::move(server)), wait_(wait), own_pid_(own_pid) {}

std::optional<int> MicrophoneQuiet::recording_streams() {
  OneQuestion question(Clock::now() + wait_);
  if (!question.connect(server_)) return std::nullopt;
  return question.count_recording(own_pid_);
}

std::string MicrophoneQuiet::quiet_reason() {
  if (recording_streams().value_or(0) > 0) return std::string(kMicrophoneInUse);
  return {};
}

}  // namespace lumora
