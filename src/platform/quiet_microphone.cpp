#include "platform/quiet_microphone.h"

#include <pulse/context.h>
#include <pulse/introspect.h>
#include <pulse/operation.h>
#include <pulse/proplist.h>
#include <pulse/thread-mainloop.h>

#include <charconv>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <utility>

namespace lumora {

namespace {

using Clock = std::chrono::steady_clock;

bool belongs_to(const pa_source_output_info& stream, pid_t pid) {
  const char* text = pa_proplist_gets(stream.proplist, PA_PROP_APPLICATION_PROCESS_ID);
  if (text == nullptr) return false;
  long long number = 0;
  const auto [end, error] = std::from_chars(text, text + std::strlen(text), number);
  return error == std::errc() && *end == '\0' && number == pid;
}

// Holds libpulse's loop lock for a scope: every call on the context needs it.
class LoopLock {
 public:
  explicit LoopLock(pa_threaded_mainloop* loop) : loop_(loop) { pa_threaded_mainloop_lock(loop_); }
  ~LoopLock() { pa_threaded_mainloop_unlock(loop_); }
  LoopLock(const LoopLock&) = delete;
  LoopLock& operator=(const LoopLock&) = delete;

 private:
  pa_threaded_mainloop* loop_;
};

}  // namespace

// The context lives on libpulse's thread; what its callbacks learn is handed over under
// `mutex` and announced through `changed`, so a look waits for it with its own deadline.
struct MicrophoneQuiet::Connection {
  std::string server;
  pid_t own_pid = 0;
  pa_threaded_mainloop* loop = nullptr;
  pa_context* context = nullptr;

  std::mutex mutex;
  std::condition_variable changed;
  pa_context_state_t state = PA_CONTEXT_UNCONNECTED;
  // The listing of the running look.
  int recording = 0;
  bool listed = false;
  bool listing_failed = false;

  static void on_state(pa_context* context, void* data) {
    auto& self = *static_cast<Connection*>(data);
    const pa_context_state_t state = pa_context_get_state(context);
    {
      const std::lock_guard lock(self.mutex);
      self.state = state;
    }
    self.changed.notify_all();
  }

  static void on_stream(pa_context*, const pa_source_output_info* stream, int end, void* data) {
    auto& self = *static_cast<Connection*>(data);
    {
      const std::lock_guard lock(self.mutex);
      if (end < 0) {
        self.listing_failed = true;
      } else if (end > 0) {
        self.listed = true;
      } else if (stream != nullptr && stream->corked == 0 && !belongs_to(*stream, self.own_pid)) {
        ++self.recording;
      }
    }
    if (end != 0) self.changed.notify_all();
  }

  // A new context that connects in the background; called with the loop lock held.
  void connect() {
    if (context != nullptr) {
      pa_context_set_state_callback(context, nullptr, nullptr);
      pa_context_disconnect(context);
      pa_context_unref(context);
    }
    context = pa_context_new(pa_threaded_mainloop_get_api(loop), "Lumora");
    {
      const std::lock_guard lock(mutex);
      state = PA_CONTEXT_UNCONNECTED;
    }
    if (context == nullptr) return;
    pa_context_set_state_callback(context, &Connection::on_state, this);
    // Never start a sound server just to ask whether one records.
    if (pa_context_connect(context, server.empty() ? nullptr : server.c_str(),
                           PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
      const std::lock_guard lock(mutex);
      state = PA_CONTEXT_FAILED;
    }
  }

  // Waits until the context is ready, or failed, or the deadline passed.
  bool ready_by(Clock::time_point deadline) {
    std::unique_lock lock(mutex);
    changed.wait_until(lock, deadline,
                       [&] { return state == PA_CONTEXT_READY || !PA_CONTEXT_IS_GOOD(state); });
    return state == PA_CONTEXT_READY;
  }

  std::optional<int> count_recording(Clock::time_point deadline) {
    pa_operation* operation = nullptr;
    {
      const LoopLock loop_lock(loop);
      {
        const std::lock_guard lock(mutex);
        recording = 0;
        listed = false;
        listing_failed = false;
      }
      operation = pa_context_get_source_output_info_list(context, &Connection::on_stream, this);
    }
    if (operation == nullptr) return std::nullopt;
    std::optional<int> answer;
    {
      std::unique_lock lock(mutex);
      changed.wait_until(lock, deadline, [&] { return listed || listing_failed; });
      if (listed && !listing_failed) answer = recording;
    }
    // Cancelled under the loop's lock: no callback of this listing runs after it.
    const LoopLock loop_lock(loop);
    pa_operation_cancel(operation);
    pa_operation_unref(operation);
    return answer;
  }
};

MicrophoneQuiet::MicrophoneQuiet(std::string server, std::chrono::milliseconds wait, pid_t own_pid)
    : connection_(std::make_unique<Connection>()), wait_(wait) {
  connection_->server = std::move(server);
  connection_->own_pid = own_pid;
  connection_->loop = pa_threaded_mainloop_new();
  if (connection_->loop == nullptr) return;
  pa_threaded_mainloop_set_name(connection_->loop, "lumora-sound");
  if (pa_threaded_mainloop_start(connection_->loop) < 0) {
    pa_threaded_mainloop_free(connection_->loop);
    connection_->loop = nullptr;
    return;
  }
  const LoopLock loop_lock(connection_->loop);
  connection_->connect();
}

MicrophoneQuiet::~MicrophoneQuiet() {
  Connection& c = *connection_;
  if (c.loop == nullptr) return;
  {
    const LoopLock loop_lock(c.loop);
    if (c.context != nullptr) {
      pa_context_set_state_callback(c.context, nullptr, nullptr);
      pa_context_disconnect(c.context);
    }
  }
  pa_threaded_mainloop_stop(c.loop);
  if (c.context != nullptr) pa_context_unref(c.context);
  pa_threaded_mainloop_free(c.loop);
}

std::optional<int> MicrophoneQuiet::recording_streams() {
  Connection& c = *connection_;
  if (c.loop == nullptr) return std::nullopt;
  const Clock::time_point deadline = Clock::now() + wait_;
  {
    const LoopLock loop_lock(c.loop);
    // A server that went away (or was never there) is looked for again.
    if (c.context == nullptr || !PA_CONTEXT_IS_GOOD(pa_context_get_state(c.context))) c.connect();
  }
  if (!c.ready_by(deadline)) return std::nullopt;
  return c.count_recording(deadline);
}

std::string MicrophoneQuiet::quiet_reason() {
  if (recording_streams().value_or(0) > 0) return std::string(kMicrophoneInUse);
  return {};
}

}  // namespace lumora
