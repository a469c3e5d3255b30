/*
 * Learns of user input from a Wayland compositor through its idle notifications. The constructor
 * connects, binds a seat and the notifier, and asks for one notification; from then on on_resumed
 * marks input in a flag that the next look reports and clears. While armed, it also raises a wake
 * flag, so a sleeping program can wait on descriptors instead of looking. Listeners run only
 * inside the dispatch calls made here, so an event has no effect until one of these methods reads
 * it.
 */
#include "platform/idle_ext_notify.h"

#include <poll.h>
#include <wayland-client.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>

#include "ext-idle-notify-v1-client-protocol.h"
#include "platform/input_source_error.h"
#include "platform/wake_flag.h"

namespace lumora {

namespace {
// Zero asks to be told as soon as possible: the compositor applies its own minimum.
constexpr std::uint32_t kShortestTimeoutMs = 0;
}  // namespace

// Owns the Wayland objects and the state their listeners write. The listeners are given its
// address, so it must stay in one place for as long as the objects live.
struct ExtIdleNotifyBackend::Connection {
  wl_display* display = nullptr;
  wl_registry* registry = nullptr;
  wl_seat* seat = nullptr;
  ext_idle_notifier_v1* notifier = nullptr;
  ext_idle_notification_v1* notification = nullptr;
  bool resumed = false;  // since the previous look
  bool armed = false;
  WakeFlag wake;  // a "resumed" the program has not taken yet, while armed

  // Also runs when the backend's constructor throws halfway, so each pointer may still be null.
  // The display goes last because the other objects belong to it.
  ~Connection() {
    if (notification != nullptr) ext_idle_notification_v1_destroy(notification);
    if (notifier != nullptr) ext_idle_notifier_v1_destroy(notifier);
    if (seat != nullptr) wl_seat_destroy(seat);
    if (registry != nullptr) wl_registry_destroy(registry);
    if (display != nullptr) wl_display_disconnect(display);
  }

  // Called for each global the compositor announces. The first seat and the first notifier are
  // bound and later ones ignored, so input on a second seat goes unnoticed.
  static void on_global(void* data, wl_registry* registry, std::uint32_t name,
                        const char* interface, std::uint32_t) {
    auto& self = *static_cast<Connection*>(data);
    if (std::strcmp(interface, ext_idle_notifier_v1_interface.name) == 0 &&
        self.notifier == nullptr) {
      self.notifier = static_cast<ext_idle_notifier_v1*>(
          wl_registry_bind(registry, name, &ext_idle_notifier_v1_interface, 1));
    } else if (std::strcmp(interface, wl_seat_interface.name) == 0 && self.seat == nullptr) {
      self.seat = static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
    }
  }
  static void on_global_remove(void*, wl_registry*, std::uint32_t) {}

  static void on_idled(void*, ext_idle_notification_v1*) {}
  // Sent when activity ends an idle spell. Several of these between two looks merge into one
  // report.
  static void on_resumed(void* data, ext_idle_notification_v1*) {
    auto& self = *static_cast<Connection*>(data);
    self.resumed = true;
    if (self.armed) self.wake.raise();
  }

  static constexpr wl_registry_listener kRegistryListener{&on_global, &on_global_remove};
  static constexpr ext_idle_notification_v1_listener kNotificationListener{&on_idled, &on_resumed};

  // wl_display_roundtrip with a limit, so a compositor that is there but does not answer
  // (stopped) cannot hold the caller: true once the compositor has handled every request so
  // far and sent what they caused.
  bool round_trip_within(std::chrono::milliseconds limit) {
    using Clock = std::chrono::steady_clock;
    bool done = false;
    static constexpr wl_callback_listener kDone{
        [](void* data, wl_callback*, std::uint32_t) { *static_cast<bool*>(data) = true; }};
    wl_callback* callback = wl_display_sync(display);
    wl_callback_add_listener(callback, &kDone, &done);
    const Clock::time_point deadline = Clock::now() + limit;
    while (!done) {
      // Reading cannot be prepared while events are still queued; they are handled first, and one
      // of them may set done.
      if (wl_display_prepare_read(display) != 0) {
        if (wl_display_dispatch_pending(display) < 0) break;
        continue;
      }
      // Requests wait in a client-side buffer; unless they are flushed, the compositor might never
      // see the sync and the poll would wait in vain.
      wl_display_flush(display);
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
      if (left.count() <= 0) {
        // A prepared read must end in a read or a cancel, or other readers of this display would
        // wait for it.
        wl_display_cancel_read(display);
        break;
      }
      pollfd readable{wl_display_get_fd(display), POLLIN, 0};
      const int ready = ::poll(&readable, 1, static_cast<int>(left.count()));
      // A timeout or a signal goes round again, where the time left is worked out afresh, so
      // interruptions do not stretch the limit.
      if (ready <= 0) {
        wl_display_cancel_read(display);
        if (ready < 0 && errno != EINTR) break;
        continue;
      }
      if (wl_display_read_events(display) < 0 || wl_display_dispatch_pending(display) < 0) break;
    }
    // Destroyed on a timeout too: done lives in this call's frame, and a late answer must not
    // write to it.
    wl_callback_destroy(callback);
    return done;
  }

  // Reads and handles whatever the compositor sent, without blocking; false when the
  // connection broke.
  bool read_waiting_events() {
    while (wl_display_prepare_read(display) != 0) {
      if (wl_display_dispatch_pending(display) < 0) return false;
    }
    wl_display_flush(display);
    pollfd readable{wl_display_get_fd(display), POLLIN, 0};
    // A zero timeout only looks. A hang-up also makes poll answer above 0; the read then fails,
    // which is how a lost compositor shows.
    if (::poll(&readable, 1, 0) > 0) {
      if (wl_display_read_events(display) < 0) return false;
    } else {
      wl_display_cancel_read(display);
    }
    // Reading only queues the events; this runs the listeners, and so sets resumed before the
    // caller tests it.
    return wl_display_dispatch_pending(display) >= 0;
  }

  void read_waiting_events_or_throw() {
    if (!read_waiting_events()) {
      throw IdleServiceLost("The connection to the Wayland compositor was lost.");
    }
  }
};

ExtIdleNotifyBackend::ExtIdleNotifyBackend(const std::string& wayland_display,
                                           IdlePatience patience)
    : connection_(std::make_unique<Connection>()) {
  if (wayland_display.empty()) {
    throw InputSourceError("WAYLAND_DISPLAY is not set, so there is no Wayland compositor to ask.");
  }
  Connection& c = *connection_;
  c.display = wl_display_connect(wayland_display.c_str());
  if (c.display == nullptr) {
    throw InputSourceError("The Wayland compositor at WAYLAND_DISPLAY \"" + wayland_display +
                           "\" could not be reached.");
  }
  c.registry = wl_display_get_registry(c.display);
  wl_registry_add_listener(c.registry, &Connection::kRegistryListener, &c);
  const std::chrono::milliseconds wait = first_answer_wait(patience);
  // The globals arrive during this round trip, so notifier and seat can be judged only after it.
  if (!c.round_trip_within(wait)) {
    throw InputSourceError("The Wayland compositor at WAYLAND_DISPLAY \"" + wayland_display +
                           "\" did not answer within " + std::to_string(wait.count()) + " ms.");
  }
  if (c.notifier == nullptr || c.seat == nullptr) {
    throw InputSourceError(
        "The Wayland compositor does not offer idle notifications "
        "(ext-idle-notify-v1).");
  }
  c.notification =
      ext_idle_notifier_v1_get_idle_notification(c.notifier, kShortestTimeoutMs, c.seat);
  ext_idle_notification_v1_add_listener(c.notification, &Connection::kNotificationListener, &c);
  // Waits anew for the full limit: with 20 ms while running, the two round trips may take 40 ms
  // together.
  if (!c.round_trip_within(wait)) {
    throw InputSourceError(
        "The Wayland compositor did not answer the request for idle "
        "notifications within " +
        std::to_string(wait.count()) + " ms.");
  }
  // The first look counts from here, so a resume during the set-up is not reported.
  c.resumed = false;
}

ExtIdleNotifyBackend::~ExtIdleNotifyBackend() = default;

bool ExtIdleNotifyBackend::input_since_last_look() {
  Connection& c = *connection_;
  c.read_waiting_events_or_throw();
  const bool input = c.resumed;
  c.resumed = false;
  // This look reports it: the program need not be woken for it too.
  if (input) c.wake.take();
  return input;
}

std::vector<int> ExtIdleNotifyBackend::arm_input_wake() {
  Connection& c = *connection_;
  // Without a wake flag a resume already read could not wake anyone, so the backend says it cannot
  // watch.
  if (!c.wake.open()) return {};
  // Events libwayland read with an earlier reply would never make the socket readable.
  c.read_waiting_events_or_throw();
  c.armed = true;
  // A resume handled before arming did not raise the flag and has already left the socket; without
  // this the program would sleep through it.
  if (c.resumed) c.wake.raise();
  // The socket signals what the compositor sends from now on, the wake flag what has already been
  // read.
  return {wl_display_get_fd(c.display), c.wake.fd()};
}

bool ExtIdleNotifyBackend::take_input_wake() {
  Connection& c = *connection_;
  c.read_waiting_events_or_throw();
  // False when the socket woke the program for something else, such as an idled event. resumed
  // stays set, so the next look still reports the input.
  return c.wake.take();
}

void ExtIdleNotifyBackend::disarm_input_wake() {
  // Only the waking stops; resumed is left alone and input still reaches the next look.
  connection_->armed = false;
  connection_->wake.take();
}

// Has no time limit, unlike round_trip_within: a compositor that does not answer holds the caller.
void ExtIdleNotifyBackend::round_trip() { wl_display_roundtrip(connection_->display); }

}  // namespace lumora
