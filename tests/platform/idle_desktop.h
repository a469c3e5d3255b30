#pragma once

// The desktop services an idle-time source reads, for tests: a private session bus, a
// stand-in idle-time service on it, real headless mutter with its remote-desktop input, real
// KWin, and a stand-in Wayland compositor that speaks ext-idle-notify-v1.
#include <sys/types.h>
#include <systemd/sd-bus-vtable.h>

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "bus_standin.h"

struct sd_bus;

namespace lumora::test {

// A dbus-daemon of the test's own (session configuration), stopped in the destructor.
class PrivateBus {
 public:
  PrivateBus();  // throws std::runtime_error when dbus-daemon cannot be started
  ~PrivateBus();
  PrivateBus(const PrivateBus&) = delete;
  PrivateBus& operator=(const PrivateBus&) = delete;
  const std::string& address() const { return address_; }
  void kill();

 private:
  pid_t pid_ = -1;
  std::string address_;
};

// A service on a bus that answers one idle-time method the way a desktop does: the method
// named by `member` on `path` and `interface`, under the well-known `service` name,
// answering `idle` ('t' or 'u' by `answer_type`). With `user_active_watches`, it also keeps
// GNOME's one-shot watches for the next input (AddUserActiveWatch, RemoveWatch, the signal
// WatchFired sent to the whole bus). Answers on a thread of its own (see BusStandIn).
class IdleServiceStandIn {
 public:
  struct Shape {
    const char* service;
    const char* path;
    const char* interface;
    const char* member;
    char answer_type;
    bool user_active_watches = false;
  };
  static const Shape kMutter;
  static const Shape kMutterWithoutWatches;
  static const Shape kScreenSaver;

  IdleServiceStandIn(const std::string& bus_address, Shape shape);
  ~IdleServiceStandIn();
  IdleServiceStandIn(const IdleServiceStandIn&) = delete;
  IdleServiceStandIn& operator=(const IdleServiceStandIn&) = delete;

  // The idle time answered, as it stands (a reading that never grows: every later reading
  // puts the last input later, so it reads as input each time it is asked)...
  std::atomic<std::uint64_t> idle{0};
  // ...unless the last input was given as a moment: from then on the idle time grows with
  // the clock, as a desktop's does (in milliseconds). input() gives it as now.
  void last_input_ago(std::chrono::milliseconds ago);
  std::atomic<bool> answering{true};  // false: questions are left unanswered, as by a hung service
  std::atomic<int> questions{0};
  // Leaves the bus, as a desktop that quits does.
  void leave();
  // Input: the idle time drops to 0 (and grows from there, see last_input_ago) and every
  // user-active watch fires (and is dropped).
  // Returns once the signals are on their way, so any later answer follows them.
  void input();
  // Sends WatchFired for `watch` whether or not it is one of the watches kept, likewise.
  void fire(std::uint32_t watch);
  // The user-active watches kept now, and how many were ever asked for.
  int watches() const;
  int watches_added() const;

 private:
  struct Callbacks;
  friend struct Callbacks;
  bool offer_service(::sd_bus* bus);
  void send_fired(::sd_bus* bus);
  std::uint64_t idle_now() const;
  Shape shape_;
  char signature_[2] = {};
  mutable std::mutex mutex_;
  std::vector<std::uint32_t> watches_;  // kept watches
  std::vector<std::uint32_t> to_fire_;  // sent at the service's next round
  std::uint64_t fire_requests_ = 0, fire_requests_sent_ = 0;
  std::condition_variable fired_;
  std::uint32_t next_watch_ = 1;
  int watches_added_ = 0;
  std::atomic<bool> idle_grows_{false};
  std::atomic<std::chrono::steady_clock::time_point> last_input_{};
  // The service's object, built from the shape; sd-bus reads it as long as the object lives.
  std::array<sd_bus_vtable, 6> vtable_{};
  BusStandIn service_;  // last: it stops answering before the rest goes
};

// A process started for a test, ended with SIGTERM (and reaped) in the destructor.
class TestProcess {
 public:
  TestProcess() = default;
  TestProcess(pid_t pid) : pid_(pid) {}
  ~TestProcess() { stop(); }
  TestProcess(TestProcess&& other) noexcept : pid_(other.pid_) { other.pid_ = -1; }
  TestProcess& operator=(TestProcess&& other) noexcept;
  pid_t pid() const { return pid_; }
  bool running();
  void stop();

 private:
  pid_t pid_ = -1;
};

// Real headless mutter (Debian's mutter 43) on its own private bus and Wayland socket, with
// a remote-desktop session of its own to type and move the pointer through.
class MutterSession {
 public:
  MutterSession();  // throws std::runtime_error when mutter does not come up
  ~MutterSession();
  MutterSession(const MutterSession&) = delete;
  MutterSession& operator=(const MutterSession&) = delete;

  const std::string& bus_address() const { return bus_.address(); }
  // A path to the Wayland socket (so it works whatever XDG_RUNTIME_DIR says).
  std::string wayland_display() const { return (runtime_dir_ / "lumora-test-wayland").string(); }
  const std::filesystem::path& runtime_dir() const { return runtime_dir_; }
  // Taps the key of evdev code `code` (30 is A) through org.gnome.Mutter.RemoteDesktop.
  void tap_key(unsigned code = 30);
  void move_pointer();
  // mutter's own idle time in milliseconds (GetIdletime, waited for).
  std::uint64_t idle_milliseconds();
  // Ends mutter, as a crashed or ended session would; restart() starts it again on the same
  // bus and socket name (and a new remote-desktop session).
  void kill() { mutter_.stop(); }
  void restart();

 private:
  void start();
  void call_session(const char* member, const char* types, ...);
  std::filesystem::path runtime_dir_;
  PrivateBus bus_;
  TestProcess mutter_;
  sd_bus* input_bus_ = nullptr;
  std::string session_path_;
};

// Real KWin (kwin_wayland --virtual, Plasma 5.27), which offers ext-idle-notify-v1, with
// input sent through its fake-input protocol (which KWin keeps to trusted clients; the test
// instance is started without that check).
class KwinSession {
 public:
  KwinSession();  // throws std::runtime_error when kwin_wayland does not come up
  ~KwinSession();
  KwinSession(const KwinSession&) = delete;
  KwinSession& operator=(const KwinSession&) = delete;
  std::string wayland_display() const { return (runtime_dir_ / "lumora-test-kwin").string(); }
  // Moves the pointer and taps the key of evdev code `code`, and waits until KWin has them.
  void move_pointer();
  void tap_key(unsigned code = 30);
  void kill() { kwin_.stop(); }

  struct FakeInput;

 private:
  std::unique_ptr<FakeInput> input_;
  std::filesystem::path runtime_dir_;
  PrivateBus bus_;
  TestProcess kwin_;
};

// A small Wayland compositor that offers only wl_seat and ext_idle_notifier_v1 on a socket
// of its own, and sends "resumed" and "idled" when the test says input came and went.
class IdleNotifyStandIn {
 public:
  IdleNotifyStandIn();
  ~IdleNotifyStandIn();
  IdleNotifyStandIn(const IdleNotifyStandIn&) = delete;
  IdleNotifyStandIn& operator=(const IdleNotifyStandIn&) = delete;

  std::string wayland_display() const;
  // Input on the seat: every notification that is idle resumes, then idles again at once
  // (the shortest timeout).
  void input();
  // The compositor stops answering (as under SIGSTOP) until thaw().
  void freeze();
  void thaw();
  // The compositor ends: every client loses its connection.
  void quit();
  // A second seat appears: every client is told of the new global (traffic that is no input).
  void add_seat();
  // The timeouts clients asked for.
  std::uint32_t last_timeout() const { return last_timeout_.load(); }
  int notifications() const { return notifications_.load(); }

  struct Server;

 private:
  std::unique_ptr<Server> server_;
  std::atomic<std::uint32_t> last_timeout_{~0u};
  std::atomic<int> notifications_{0};
};

}  // namespace lumora::test
