/*
 * Runs the desktop services that idle-time tests talk to, some real and some imitated. Real
 * daemons are child processes: a constructor starts one and waits until it can be used, and the
 * destructor ends it. The imitations answer on a thread of their own, so the test's thread hands
 * them work under a mutex, takes a numbered ticket and waits until the count of work done reaches
 * it. That wait lets a test rely on its signals or events having been sent before it goes on.
 * Input reaches mutter over D-Bus and KWin over a Wayland connection.
 */
#include "idle_desktop.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/eventfd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <systemd/sd-bus.h>
#include <unistd.h>
#include <wayland-client.h>
#include <wayland-server.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstdarg>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <stdexcept>
#include <vector>

#include "desktop_process.h"
#include "ext-idle-notify-v1-server-protocol.h"
#include "fake-input-client-protocol.h"

namespace lumora::test {

namespace fs = std::filesystem;

namespace {

fs::path private_folder(const char* prefix) {
  const char* root = std::getenv("LUMORA_TEST_ROOT");
  std::string pattern = std::string(root != nullptr ? root : "/tmp") + "/" + prefix + "XXXXXX";
  // mkdtemp() writes the chosen name over the X's in place, so from here on `pattern` holds the
  // real path.
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  ::chmod(pattern.c_str(), 0700);
  return pattern;
}

// Returns a started connection that the caller must release, or nullptr when a step fails. Each
// step runs only if the ones before it succeeded. Being marked as a bus client makes sd-bus say
// Hello to the daemon, which has to happen before other calls are accepted.
sd_bus* connect_bus(const std::string& address) {
  sd_bus* bus = nullptr;
  int result = sd_bus_new(&bus);
  if (result >= 0) result = sd_bus_set_address(bus, address.c_str());
  if (result >= 0) result = sd_bus_set_bus_client(bus, 1);
  if (result >= 0) result = sd_bus_start(bus);
  if (result < 0) {
    sd_bus_unref(bus);
    return nullptr;
  }
  return bus;
}

// Opens a connection for this one question and closes it again, so it can be polled while a
// service is still starting. Any failure to connect or to ask counts as "no owner".
bool name_has_owner(const std::string& address, const char* name) {
  sd_bus* bus = connect_bus(address);
  if (bus == nullptr) return false;
  sd_bus_error error = SD_BUS_ERROR_NULL;
  sd_bus_message* reply = nullptr;
  // sd-bus stores a "b" value through an int pointer, so a C++ bool would be too small here.
  int owned = 0;
  if (sd_bus_call_method(bus, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                         "org.freedesktop.DBus", "NameHasOwner", &error, &reply, "s", name) >= 0) {
    sd_bus_message_read(reply, "b", &owned);
  }
  sd_bus_message_unref(reply);
  sd_bus_error_free(&error);
  sd_bus_flush_close_unref(bus);
  return owned != 0;
}

}  // namespace

// --- PrivateBus ---

PrivateBus::PrivateBus() {
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
  pid_ = ::fork();
  if (pid_ == 0) {
    // The daemon prints its address to stdout, which becomes the pipe's write end. The copies made
    // by dup2() survive exec, while the original pipe descriptors close there because of
    // O_CLOEXEC.
    const int null_fd = ::open("/dev/null", O_RDWR);
    ::dup2(null_fd, STDERR_FILENO);
    ::dup2(fds[1], STDOUT_FILENO);
    ::execlp("dbus-daemon", "dbus-daemon", "--session", "--nofork", "--nopidfile",
             "--print-address", static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(fds[1]);
  // Reads the address up to the newline. The parent has closed its own write end, so if exec fails
  // and the child exits with 127, read() returns 0 and the address stays empty; with that end
  // still open, the read would block forever.
  char c = 0;
  while (::read(fds[0], &c, 1) == 1 && c != '\n') address_ += c;
  ::close(fds[0]);
  if (address_.empty()) {
    // The destructor does not run for a constructor that throws, so the child is reaped here.
    kill();
    throw std::runtime_error("dbus-daemon did not start (is the dbus package installed?)");
  }
}

PrivateBus::~PrivateBus() { kill(); }

void PrivateBus::kill() {
  // The guard matters because kill(-1, ...) would signal every process the user may signal.
  // Setting pid_ to -1 after the reaping also makes a second call, such as the destructor's after
  // an explicit kill(), do nothing.
  if (pid_ <= 0) return;
  ::kill(pid_, SIGTERM);
  while (::waitpid(pid_, nullptr, 0) < 0 && errno == EINTR) {
  }
  pid_ = -1;
}

// --- IdleServiceStandIn ---

const IdleServiceStandIn::Shape IdleServiceStandIn::kMutter{"org.gnome.Mutter.IdleMonitor",
                                                            "/org/gnome/Mutter/IdleMonitor/Core",
                                                            "org.gnome.Mutter.IdleMonitor",
                                                            "GetIdletime",
                                                            't',
                                                            true};
// Differs from kMutter in the last field alone: the idle time is answered, but AddUserActiveWatch
// does not exist on the object, so calling it gives an error.
const IdleServiceStandIn::Shape IdleServiceStandIn::kMutterWithoutWatches{
    "org.gnome.Mutter.IdleMonitor",
    "/org/gnome/Mutter/IdleMonitor/Core",
    "org.gnome.Mutter.IdleMonitor",
    "GetIdletime",
    't',
    false};
const IdleServiceStandIn::Shape IdleServiceStandIn::kScreenSaver{
    "org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver", "org.freedesktop.ScreenSaver",
    "GetSessionIdleTime", 'u'};

struct IdleServiceStandIn::Callbacks {
  static int answer(sd_bus_message* call, void* data, sd_bus_error*) {
    auto& self = *static_cast<IdleServiceStandIn*>(data);
    ++self.questions;
    // A positive result tells sd-bus that the call was handled, so it sends no error of its own
    // and the caller is left to its own timeout.
    if (!self.answering) return 1;  // no reply, ever
    if (self.shape_.answer_type == 't') {
      return sd_bus_reply_method_return(call, "t", self.idle_now());
    }
    return sd_bus_reply_method_return(call, "u", static_cast<std::uint32_t>(self.idle_now()));
  }
  static int add_watch(sd_bus_message* call, void* data, sd_bus_error*) {
    auto& self = *static_cast<IdleServiceStandIn*>(data);
    std::uint32_t watch = 0;
    {
      std::lock_guard lock(self.mutex_);
      // Numbers start at 1 and are not given out again after a watch is removed, so an old number
      // cannot come to mean a newer watch.
      watch = self.next_watch_++;
      self.watches_.push_back(watch);
      ++self.watches_added_;
    }
    return sd_bus_reply_method_return(call, "u", watch);
  }
  static int remove_watch(sd_bus_message* call, void* data, sd_bus_error* error) {
    auto& self = *static_cast<IdleServiceStandIn*>(data);
    std::uint32_t watch = 0;
    if (sd_bus_message_read_basic(call, 'u', &watch) <= 0) return -EINVAL;
    std::lock_guard lock(self.mutex_);
    // A watch that input() has fired is already gone from the list, so removing it afterwards
    // takes this error path.
    if (std::erase(self.watches_, watch) == 0) {
      return sd_bus_error_set(error, SD_BUS_ERROR_INVALID_ARGS, "no such watch");
    }
    return sd_bus_reply_method_return(call, "");
  }
};

// The callbacks capture `this`. service_ is the last member, so the mutex, the lists and the shape
// they use are constructed before it receives them.
IdleServiceStandIn::IdleServiceStandIn(const std::string& bus_address, Shape shape)
    : shape_(shape),
      service_(
          bus_address, "the idle-time stand-in",
          [this](::sd_bus* bus) { return offer_service(bus); },
          [this](::sd_bus* bus) { send_fired(bus); }) {}

// Returns `idle` as set until last_input_ago() is called, then the milliseconds since the last
// input. With the last input given as 5000 ms ago, a question asked 200 ms later is answered with
// about 5200.
std::uint64_t IdleServiceStandIn::idle_now() const {
  if (!idle_grows_) return idle;
  const auto since = std::chrono::steady_clock::now() - last_input_.load();
  return static_cast<std::uint64_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
}

void IdleServiceStandIn::last_input_ago(std::chrono::milliseconds ago) {
  // The moment is stored before the flag, so a question answered between the two lines still gets
  // the fixed value, and one that sees the flag finds the moment set.
  last_input_ = std::chrono::steady_clock::now() - ago;
  idle_grows_ = true;
}

void IdleServiceStandIn::input() {
  // The idle time drops before the watches fire, so a client that asks as soon as it gets
  // WatchFired reads the new, small value.
  idle = 0;
  last_input_ago(std::chrono::milliseconds(0));
  std::unique_lock lock(mutex_);
  to_fire_.insert(to_fire_.end(), watches_.begin(), watches_.end());
  watches_.clear();
  // The ticket is taken under the same lock that queues the watches. The wait releases that lock,
  // which send_fired() needs to take them. After 10 seconds the wait gives up and input() returns
  // anyway.
  const std::uint64_t ticket = ++fire_requests_;
  fired_.wait_for(lock, 10s, [&] { return fire_requests_sent_ >= ticket; });
}

void IdleServiceStandIn::fire(std::uint32_t watch) {
  std::unique_lock lock(mutex_);
  to_fire_.push_back(watch);
  const std::uint64_t ticket = ++fire_requests_;
  fired_.wait_for(lock, 10s, [&] { return fire_requests_sent_ >= ticket; });
}

int IdleServiceStandIn::watches() const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(watches_.size());
}

int IdleServiceStandIn::watches_added() const {
  std::lock_guard lock(mutex_);
  return watches_added_;
}

// Takes the queued watches and the request count in one locked step, so the count covers exactly
// the watches in this batch. If the count is 2 when the batch is taken and fire() then draws
// ticket 3, fire_requests_sent_ becomes 2 and that caller waits for the next round.
void IdleServiceStandIn::send_fired(::sd_bus* bus) {
  std::vector<std::uint32_t> fired;
  std::uint64_t requests = 0;
  {
    std::lock_guard lock(mutex_);
    fired.swap(to_fire_);
    requests = fire_requests_;
  }
  for (const std::uint32_t watch : fired) {
    sd_bus_emit_signal(bus, shape_.path, shape_.interface, "WatchFired", "u", watch);
  }
  // The signals are flushed before the count moves on, because a waiting input() or fire() returns
  // as soon as it sees its ticket reached.
  sd_bus_flush(bus);
  {
    std::lock_guard lock(mutex_);
    fire_requests_sent_ = requests;
  }
  fired_.notify_all();
}

IdleServiceStandIn::~IdleServiceStandIn() = default;

void IdleServiceStandIn::leave() { service_.stop(); }

bool IdleServiceStandIn::offer_service(::sd_bus* bus) {
  // Makes a one-letter signature such as "t"; the second character stays zero and ends the string.
  signature_[0] = shape_.answer_type;
  // These six entries fill vtable_ completely. Another entry here needs a larger array in the
  // class, or the copy below runs past its end.
  const sd_bus_vtable with_watches[] = {
      SD_BUS_VTABLE_START(0),
      SD_BUS_METHOD(shape_.member, "", signature_, &Callbacks::answer, SD_BUS_VTABLE_UNPRIVILEGED),
      SD_BUS_METHOD("AddUserActiveWatch", "", "u", &Callbacks::add_watch,
                    SD_BUS_VTABLE_UNPRIVILEGED),
      SD_BUS_METHOD("RemoveWatch", "u", "", &Callbacks::remove_watch, SD_BUS_VTABLE_UNPRIVILEGED),
      SD_BUS_SIGNAL("WatchFired", "u", 0),
      SD_BUS_VTABLE_END};
  const sd_bus_vtable without_watches[] = {
      SD_BUS_VTABLE_START(0),
      SD_BUS_METHOD(shape_.member, "", signature_, &Callbacks::answer, SD_BUS_VTABLE_UNPRIVILEGED),
      SD_BUS_VTABLE_END};
  if (shape_.user_active_watches) {
    std::copy(std::begin(with_watches), std::end(with_watches), vtable_.begin());
  } else {
    std::copy(std::begin(without_watches), std::end(without_watches), vtable_.begin());
  }
  // The object is registered before the name is requested, so a client that sees the name appear
  // finds the object behind it.
  return sd_bus_add_object_vtable(bus, nullptr, shape_.path, shape_.interface, vtable_.data(),
                                  this) >= 0 &&
         sd_bus_request_name(bus, shape_.service, 0) >= 0;
}

// --- TestProcess ---

TestProcess& TestProcess::operator=(TestProcess&& other) noexcept {
  if (this != &other) {
    // Ends the process held so far before taking over the other one. The source is then set to -1,
    // so that two objects do not both stop and reap the same pid.
    stop();
    pid_ = other.pid_;
    other.pid_ = -1;
  }
  return *this;
}

// A stopped, moved-from or default-made object holds -1 and reads as not running.
bool TestProcess::running() { return pid_ > 0 && !exit_status(pid_).has_value(); }

void TestProcess::stop() {
  if (pid_ <= 0) return;
  ::kill(pid_, SIGTERM);
  // Allows 5 seconds for an orderly end, then uses SIGKILL, which a process cannot ignore, so the
  // blocking wait that follows comes to an end.
  if (!wait_until([this] { return exit_status(pid_).has_value(); }, 5s)) {
    ::kill(pid_, SIGKILL);
    while (::waitpid(pid_, nullptr, 0) < 0 && errno == EINTR) {
    }
  }
  pid_ = -1;
}

// --- MutterSession ---

MutterSession::MutterSession() : runtime_dir_(private_folder("mutter-")) { start(); }

void MutterSession::restart() {
  kill();
  // The remote-desktop session belonged to the mutter that has ended, so its connection goes too.
  // Clearing the pointer matters if start() throws: the destructor would otherwise release the
  // same connection a second time.
  sd_bus_flush_close_unref(input_bus_);
  input_bus_ = nullptr;
  start();
}

void MutterSession::start() {
  mutter_ = TestProcess(spawn(
      {"mutter", "--headless", "--wayland", "--no-x11", "--virtual-monitor", "1280x800",
       "--wayland-display=lumora-test-wayland"},
      {"DBUS_SESSION_BUS_ADDRESS=" + bus_.address(), "XDG_RUNTIME_DIR=" + runtime_dir_.string()},
      runtime_dir_ / "mutter.log"));
  // Waits for both bus names and the socket, since having one says nothing about the others. The
  // socket name passed to mutter above must stay the same as the one in wayland_display().
  const bool up = wait_until(
      [this] {
        return name_has_owner(bus_.address(), "org.gnome.Mutter.IdleMonitor") &&
               name_has_owner(bus_.address(), "org.gnome.Mutter.RemoteDesktop") &&
               fs::exists(wayland_display());
      },
      60s);
  if (!up)
    throw std::runtime_error("headless mutter did not come up (is the mutter package installed?)");
  input_bus_ = connect_bus(bus_.address());
  sd_bus_error error = SD_BUS_ERROR_NULL;
  sd_bus_message* reply = nullptr;
  const char* path = nullptr;
  if (input_bus_ == nullptr ||
      sd_bus_call_method(input_bus_, "org.gnome.Mutter.RemoteDesktop",
                         "/org/gnome/Mutter/RemoteDesktop", "org.gnome.Mutter.RemoteDesktop",
                         "CreateSession", &error, &reply, "") < 0 ||
      sd_bus_message_read(reply, "o", &path) < 0) {
    sd_bus_error_free(&error);
    sd_bus_message_unref(reply);
    throw std::runtime_error("mutter gave no remote-desktop session");
  }
  // `path` points into the reply, so it is copied before the reply is released. Start has to come
  // after this, because call_session() sends to session_path_.
  session_path_ = path;
  sd_bus_message_unref(reply);
  call_session("Start", "");
}

MutterSession::~MutterSession() {
  sd_bus_flush_close_unref(input_bus_);
  mutter_.stop();
  std::error_code ignored;
  fs::remove_all(runtime_dir_, ignored);
}

// Calls a method of the remote-desktop session and waits up to 5 seconds (5,000,000 microseconds)
// for the reply. `types` is an sd-bus signature, and the compiler does not check the arguments
// against it: "u" needs an unsigned, "b" an int and "d" a double, so passing 5 where "d" stands
// would be read wrongly.
void MutterSession::call_session(const char* member, const char* types, ...) {
  sd_bus_message* call = nullptr;
  sd_bus_message* reply = nullptr;
  sd_bus_error error = SD_BUS_ERROR_NULL;
  int result = sd_bus_message_new_method_call(input_bus_, &call, "org.gnome.Mutter.RemoteDesktop",
                                              session_path_.c_str(),
                                              "org.gnome.Mutter.RemoteDesktop.Session", member);
  if (result >= 0 && *types != '\0') {
    va_list arguments;
    va_start(arguments, types);
    result = sd_bus_message_appendv(call, types, arguments);
    va_end(arguments);
  }
  if (result >= 0) result = sd_bus_call(input_bus_, call, 5'000'000, &error, &reply);
  // The text is copied before the error is freed, and the exception is thrown after the cleanup,
  // so a failed call releases its messages as well.
  const std::string failure = error.message != nullptr ? error.message : "";
  sd_bus_message_unref(call);
  sd_bus_message_unref(reply);
  sd_bus_error_free(&error);
  if (result < 0) throw std::runtime_error(std::string("RemoteDesktop ") + member + ": " + failure);
}

void MutterSession::tap_key(unsigned code) {
  // A tap is a press (1) followed by a release (0). Each call waits for mutter's reply, so both
  // have been accepted when this returns.
  call_session("NotifyKeyboardKeycode", "ub", code, 1);
  call_session("NotifyKeyboardKeycode", "ub", code, 0);
}

void MutterSession::move_pointer() { call_session("NotifyPointerMotionRelative", "dd", 5.0, 5.0); }

std::uint64_t MutterSession::idle_milliseconds() {
  sd_bus_error error = SD_BUS_ERROR_NULL;
  sd_bus_message* reply = nullptr;
  std::uint64_t idle = 0;
  const int result = sd_bus_call_method(
      input_bus_, "org.gnome.Mutter.IdleMonitor", "/org/gnome/Mutter/IdleMonitor/Core",
      "org.gnome.Mutter.IdleMonitor", "GetIdletime", &error, &reply, "");
  if (result >= 0) sd_bus_message_read(reply, "t", &idle);
  const std::string failure = error.message != nullptr ? error.message : "";
  sd_bus_message_unref(reply);
  sd_bus_error_free(&error);
  if (result < 0) throw std::runtime_error("GetIdletime: " + failure);
  return idle;
}

// --- KwinSession ---

namespace {

// Whether the compositor at `socket` answers a round trip within `limit`.
bool answers_within(const std::string& socket, std::chrono::milliseconds limit) {
  wl_display* display = wl_display_connect(socket.c_str());
  if (display == nullptr) return false;
  bool done = false;
  static constexpr wl_callback_listener kDone{
      [](void* data, wl_callback*, std::uint32_t) { *static_cast<bool*>(data) = true; }};
  wl_callback* callback = wl_display_sync(display);
  wl_callback_add_listener(callback, &kDone, &done);
  wl_display_flush(display);
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!done && std::chrono::steady_clock::now() < deadline) {
    pollfd readable{wl_display_get_fd(display), POLLIN, 0};
    if (::poll(&readable, 1, 100) > 0 && wl_display_dispatch(display) < 0) break;
  }
  wl_callback_destroy(callback);
  wl_display_disconnect(display);
  return done;
}

}  // namespace

KwinSession::KwinSession() : runtime_dir_(private_folder("kwin-")) {
  // WORKAROUND: Debian's kwin_wayland carries the file capability cap_sys_resource, and exec
  // fails with EPERM where the bounding set lacks it (containers). A copy carries no
  // capability; it keeps the name kwin_wayland, which KWin's own Qt platform plugin checks.
  const fs::path bin = runtime_dir_ / "bin";
  fs::create_directories(bin);
  fs::copy_file("/usr/bin/kwin_wayland", bin / "kwin_wayland");
  kwin_ = TestProcess(spawn(
      {(bin / "kwin_wayland").string(), "--virtual", "--no-lockscreen", "--socket",
       "lumora-test-kwin"},
      {"DBUS_SESSION_BUS_ADDRESS=" + bus_.address(), "XDG_RUNTIME_DIR=" + runtime_dir_.string(),
       "QT_QPA_PLATFORM=", "KWIN_WAYLAND_NO_PERMISSION_CHECKS=1"},
      runtime_dir_ / "kwin.log"));
  // A kwin_wayland that dies early ends the wait at once instead of using up the 60 seconds. The
  // second check is needed because the wait also succeeds in that case.
  if (!wait_until([this] { return fs::exists(wayland_display()) || !kwin_.running(); }, 60s) ||
      !kwin_.running()) {
    throw std::runtime_error(
        "kwin_wayland did not come up (is the kwin-wayland package installed?)");
  }
  // KWin makes its socket before it serves it; on a busy machine the first answer comes
  // later than the second the program waits at its start, so the session is ready only
  // once KWin has answered.
  if (!answers_within(wayland_display(), 60s)) {
    throw std::runtime_error("kwin_wayland made its socket but did not answer on it");
  }
}

// A Wayland client of KWin that holds the fake-input object. move_pointer() and tap_key() make it
// on first use and keep it for later input.
struct KwinSession::FakeInput {
  wl_display* display = nullptr;
  org_kde_kwin_fake_input* input = nullptr;

  static void on_global(void* data, wl_registry* registry, std::uint32_t name,
                        const char* interface, std::uint32_t version) {
    auto& self = *static_cast<FakeInput*>(data);
    // Binds version 4, the first with the keyboard_key request that tap_key() sends. An older
    // offer leaves `input` null, which the constructor reports.
    if (std::string(interface) == org_kde_kwin_fake_input_interface.name && version >= 4) {
      self.input = static_cast<org_kde_kwin_fake_input*>(
          wl_registry_bind(registry, name, &org_kde_kwin_fake_input_interface, 4));
    }
  }
  static void on_global_remove(void*, wl_registry*, std::uint32_t) {}
  static constexpr wl_registry_listener kListener{&on_global, &on_global_remove};

  explicit FakeInput(const std::string& socket) {
    display = wl_display_connect(socket.c_str());
    if (display == nullptr) throw std::runtime_error("cannot connect to KWin for input");
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &kListener, this);
    // KWin has announced its globals by the time this returns, so on_global() has run and `input`
    // can be checked.
    wl_display_roundtrip(display);
    wl_registry_destroy(registry);
    if (input == nullptr) throw std::runtime_error("KWin offers no fake input to the test");
    org_kde_kwin_fake_input_authenticate(input, "lumora tests", "input for the idle tests");
    wl_display_roundtrip(display);
  }
  ~FakeInput() {
    if (input != nullptr) org_kde_kwin_fake_input_destroy(input);
    if (display != nullptr) wl_display_disconnect(display);
  }
};

void KwinSession::move_pointer() {
  if (!input_) input_ = std::make_unique<FakeInput>(wayland_display());
  // Wayland's fixed-point numbers have 8 fraction bits, so 5 is sent as 5 * 256 = 1280. The
  // request sits in a client-side buffer until the round trip sends it and waits for KWin to have
  // processed it.
  org_kde_kwin_fake_input_pointer_motion(input_->input, wl_fixed_from_int(5), wl_fixed_from_int(5));
  wl_display_roundtrip(input_->display);
}

void KwinSession::tap_key(unsigned code) {
  if (!input_) input_ = std::make_unique<FakeInput>(wayland_display());
  org_kde_kwin_fake_input_keyboard_key(input_->input, code, WL_KEYBOARD_KEY_STATE_PRESSED);
  org_kde_kwin_fake_input_keyboard_key(input_->input, code, WL_KEYBOARD_KEY_STATE_RELEASED);
  wl_display_roundtrip(input_->display);
}

KwinSession::~KwinSession() {
  // Closes the input connection while KWin still runs. Left to member order, it would go last,
  // after KWin and its bus. The folder is removed once KWin has stopped writing its log there.
  input_.reset();
  kwin_.stop();
  std::error_code ignored;
  fs::remove_all(runtime_dir_, ignored);
}

// --- IdleNotifyStandIn ---

struct IdleNotifyStandIn::Server {
  struct Notification {
    wl_resource* resource;
    bool idle;
  };
  enum class Command { kInput, kFreeze, kQuit, kAddSeat };

  IdleNotifyStandIn* owner = nullptr;
  wl_display* display = nullptr;
  std::string socket;
  int wake_fd = -1;
  std::mutex mutex;
  std::deque<Command> commands;
  std::condition_variable handled_signal;
  std::uint64_t sent = 0, handled = 0;
  bool frozen = false;
  std::vector<Notification> notifications;
  std::thread thread;

  static void destroy_resource(wl_client*, wl_resource* resource) { wl_resource_destroy(resource); }
  static void no_device(wl_client*, wl_resource*, std::uint32_t) {}

  static constexpr struct wl_seat_interface kSeat {
    &no_device, &no_device, &no_device, &destroy_resource
  };
  static constexpr struct ext_idle_notification_v1_interface kNotification { &destroy_resource };

  // Runs when a notification's resource is destroyed, whether the client asked for it or
  // disconnected. Without it, the next kInput would send events to a freed resource.
  static void forget_notification(wl_resource* resource) {
    auto& self = *static_cast<Server*>(wl_resource_get_user_data(resource));
    std::erase_if(self.notifications,
                  [resource](const Notification& n) { return n.resource == resource; });
  }

  static void get_idle_notification(wl_client* client, wl_resource* notifier, std::uint32_t id,
                                    std::uint32_t timeout, wl_resource*) {
    auto& self = *static_cast<Server*>(wl_resource_get_user_data(notifier));
    // These two are atomics in the owner, since the test reads them from its own thread.
    self.owner->last_timeout_ = timeout;
    ++self.owner->notifications_;
    wl_resource* resource = wl_resource_create(client, &ext_idle_notification_v1_interface, 1, id);
    wl_resource_set_implementation(resource, &kNotification, &self, &forget_notification);
    // Nobody is typing at a stand-in: the shortest timeout passes at once.
    ext_idle_notification_v1_send_idled(resource);
    self.notifications.push_back({resource, true});
  }

  static constexpr struct ext_idle_notifier_v1_interface kNotifier {
    &destroy_resource, &get_idle_notification
  };

  static void bind_seat(wl_client* client, void* data, std::uint32_t version, std::uint32_t id) {
    wl_resource* resource =
        wl_resource_create(client, &wl_seat_interface, static_cast<int>(version), id);
    wl_resource_set_implementation(resource, &kSeat, data, nullptr);
  }
  static void bind_notifier(wl_client* client, void* data, std::uint32_t, std::uint32_t id) {
    wl_resource* resource = wl_resource_create(client, &ext_idle_notifier_v1_interface, 1, id);
    wl_resource_set_implementation(resource, &kNotifier, data, nullptr);
  }

  static int on_wake(int fd, std::uint32_t, void* data) {
    auto& self = *static_cast<Server*>(data);
    std::uint64_t count = 0;
    // Reading an eventfd resets its counter, so several writes may show up as one wake-up. That is
    // why the whole queue is taken below and not one command per wake-up.
    if (::read(fd, &count, sizeof count) < 0) return 0;
    std::deque<Command> todo;
    {
      std::lock_guard lock(self.mutex);
      todo.swap(self.commands);
    }
    for (const Command command : todo) {
      if (command == Command::kQuit) {
        wl_display_terminate(self.display);
      } else if (command == Command::kAddSeat) {
        wl_global_create(self.display, &wl_seat_interface, 1, &self, &Server::bind_seat);
      } else if (command == Command::kInput) {
        for (Notification& n : self.notifications) {
          if (n.idle) ext_idle_notification_v1_send_resumed(n.resource);
          ext_idle_notification_v1_send_idled(n.resource);
          n.idle = true;
        }
      }
      // The events leave before the test goes on.
      wl_display_flush_clients(self.display);
      std::unique_lock lock(self.mutex);
      // Counted before a freeze begins to wait; otherwise the send() that asked for the freeze
      // would not return until the thaw.
      ++self.handled;
      self.handled_signal.notify_all();
      if (command == Command::kFreeze) {
        // A stopped compositor: its socket is there, nothing is answered.
        self.handled_signal.wait(lock, [&] { return !self.frozen; });
      }
    }
    return 0;
  }

  // Hands `command` to the compositor's thread and waits until it is carried out.
  void send(Command command) {
    std::unique_lock lock(mutex);
    commands.push_back(command);
    const std::uint64_t ticket = ++sent;
    const std::uint64_t one = 1;
    if (::write(wake_fd, &one, sizeof one) < 0) throw std::runtime_error("eventfd write failed");
    // Waits for this command's number, so work counted for an earlier command does not release it.
    // The wait gives up the mutex that on_wake() needs. There is no time limit: a command sent
    // while frozen waits until another thread calls thaw().
    handled_signal.wait(lock, [&] { return handled >= ticket; });
  }
};

IdleNotifyStandIn::IdleNotifyStandIn() : server_(std::make_unique<Server>()) {
  Server& s = *server_;
  s.owner = this;
  s.display = wl_display_create();
  const char* socket = wl_display_add_socket_auto(s.display);
  if (socket == nullptr)
    throw std::runtime_error("the stand-in compositor could not open a socket");
  // XDG_RUNTIME_DIR is set at this point, because libwayland could not have opened a socket
  // without it. The full path lets clients connect whatever their own runtime folder is.
  s.socket = std::string(std::getenv("XDG_RUNTIME_DIR")) + "/" + socket;
  wl_global_create(s.display, &wl_seat_interface, 1, &s, &Server::bind_seat);
  wl_global_create(s.display, &ext_idle_notifier_v1_interface, 1, &s, &Server::bind_notifier);
  s.wake_fd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  wl_event_loop_add_fd(wl_display_get_event_loop(s.display), s.wake_fd, WL_EVENT_READABLE,
                       &Server::on_wake, &s);
  // Started last, when the globals and the wake-up descriptor are in place. The thread uses `s` by
  // reference, so it has to be joined before server_ is destroyed. Clients are dropped before the
  // display they belong to.
  s.thread = std::thread([&s] {
    wl_display_run(s.display);
    wl_display_destroy_clients(s.display);
    wl_display_destroy(s.display);
    s.display = nullptr;
  });
}

IdleNotifyStandIn::~IdleNotifyStandIn() {
  // A frozen thread cannot reach the quit command, so quit() would wait forever without the thaw.
  // The descriptor is closed after the join, when the event loop no longer watches it.
  thaw();
  quit();
  ::close(server_->wake_fd);
}

std::string IdleNotifyStandIn::wayland_display() const { return server_->socket; }

void IdleNotifyStandIn::input() { server_->send(Server::Command::kInput); }

void IdleNotifyStandIn::add_seat() { server_->send(Server::Command::kAddSeat); }

void IdleNotifyStandIn::freeze() {
  {
    std::lock_guard lock(server_->mutex);
    // Set before the command is sent: the thread waits only while `frozen` is true, so with the
    // flag set later it could pass straight through.
    server_->frozen = true;
  }
  server_->send(Server::Command::kFreeze);
}

void IdleNotifyStandIn::thaw() {
  {
    std::lock_guard lock(server_->mutex);
    // Changes the flag directly instead of sending a command, because the frozen thread is not
    // reading its queue.
    server_->frozen = false;
  }
  server_->handled_signal.notify_all();
}

void IdleNotifyStandIn::quit() {
  // Makes a second quit(), such as the destructor's, do nothing. With the thread gone, send()
  // would have nobody to answer it.
  if (!server_->thread.joinable()) return;
  server_->send(Server::Command::kQuit);
  server_->thread.join();
}

}  // namespace lumora::test
