/*
 * Answers whether another program keeps the desktop awake by putting up to three D-Bus questions,
 * one after another, until one says yes. Each look fixes one deadline, and every call takes its
 * timeout from what is left of it. The two bus connections stay open between looks and are
 * checked, and if need be reopened, before each question. A service that is away, late or
 * unreadable yields nullopt, which quiet_reason() treats like a plain no.
 */
#include "platform/quiet_inhibitors.h"

#include <systemd/sd-bus.h>

#include <cstdint>
#include <cstring>
#include <string_view>
#include <utility>

namespace lumora {

namespace {

using Clock = std::chrono::steady_clock;

// GNOME's inhibit flag for "the session is idle".
constexpr std::uint32_t kGnomeInhibitIdle = 8;

enum class BusKind { system, session };

// The bus of `kind` at `address` (empty: the default one), kept open between looks and opened
// again once it closed; null when it cannot be reached.
sd_bus* open_bus(sd_bus*& bus, BusKind kind, const std::string& address) {
  // The caller's pointer is updated in place, so the member keeps the connection for later looks.
  // The returned pointer is borrowed: only this function and the destructor release it.
  if (bus != nullptr && sd_bus_is_open(bus) > 0) return bus;
  // The unref returns null, so if opening fails below, `bus` stays null and the next question
  // tries again. It also accepts the null of a first look.
  bus = sd_bus_flush_close_unref(bus);
  sd_bus* opened = nullptr;
  int result = 0;
  if (address.empty()) {
    result = kind == BusKind::system ? sd_bus_open_system(&opened) : sd_bus_open_user(&opened);
  } else {
    result = sd_bus_new(&opened);
    if (result >= 0) result = sd_bus_set_address(opened, address.c_str());
    // A message bus expects the Hello handshake before anything else. The sd_bus_open_* calls
    // arrange that themselves; a connection built by hand has to ask for it.
    if (result >= 0) result = sd_bus_set_bus_client(opened, 1);
    if (result >= 0) result = sd_bus_start(opened);
  }
  if (result < 0) {
    // When a later step failed, `opened` already holds a half-built connection that would leak;
    // when sd_bus_new failed it is null, which unref accepts.
    sd_bus_unref(opened);
    return nullptr;
  }
  bus = opened;
  return bus;
}

// The cast drops fractions, so 0.4 microseconds left would become 0; that case and a deadline
// already passed both give 1.
std::uint64_t microseconds_left(Clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::microseconds>(deadline - Clock::now());
  // sd-bus reads a timeout of 0 as its own default of 25 seconds: never hand it that.
  return left.count() > 0 ? static_cast<std::uint64_t>(left.count()) : 1;
}

// One call that must not start its service; the reply, or null when there is none in time.
sd_bus_message* call(sd_bus* bus, Clock::time_point deadline, const char* service, const char* path,
                     const char* interface, const char* member,
                     std::uint32_t* number_argument = nullptr) {
  // Without this check a spent deadline would still send the question, with the 1 microsecond
  // timeout that microseconds_left() gives as its minimum.
  if (bus == nullptr || Clock::now() >= deadline) return nullptr;
  sd_bus_message* message = nullptr;
  sd_bus_message* reply = nullptr;
  sd_bus_error error = SD_BUS_ERROR_NULL;
  int result = sd_bus_message_new_method_call(bus, &message, service, path, interface, member);
  if (result >= 0) result = sd_bus_message_set_auto_start(message, 0);
  // Only a question with an argument passes the pointer; "u" is D-Bus's unsigned 32-bit type, so
  // the pointee has to be exactly that wide.
  if (result >= 0 && number_argument != nullptr)
    result = sd_bus_message_append(message, "u", *number_argument);
  if (result >= 0) result = sd_bus_call(bus, message, microseconds_left(deadline), &error, &reply);
  sd_bus_error_free(&error);
  sd_bus_message_unref(message);
  // The unref returns null, so this both releases whatever reply there is and reports the failure.
  // On success the caller owns the reply and must unref it.
  if (result < 0) return sd_bus_message_unref(reply);
  return reply;
}

// Takes ownership of the reply and releases it on each path, so the result of call() can be passed
// straight in, null included.
std::optional<bool> boolean_reply(sd_bus_message* reply) {
  if (reply == nullptr) return std::nullopt;
  // sd-bus stores a D-Bus boolean as an int; a C++ bool here would be written past its end.
  int value = 0;
  const int result = sd_bus_message_read_basic(reply, SD_BUS_TYPE_BOOLEAN, &value);
  sd_bus_message_unref(reply);
  if (result <= 0) return std::nullopt;
  return value != 0;
}

// Whether logind's colon-separated list of what is inhibited names "idle".
bool names_idle(std::string_view what) {
  // Compares whole entries, so a longer word containing "idle" does not match. For "sleep:idle",
  // the colon is at 5, "sleep" differs, 6 characters are dropped, and the remaining "idle"
  // matches. The last entry has no colon, and substr with npos then takes the rest.
  while (!what.empty()) {
    const std::size_t colon = what.find(':');
    if (what.substr(0, colon) == "idle") return true;
    if (colon == std::string_view::npos) break;
    what.remove_prefix(colon + 1);
  }
  return false;
}

}  // namespace

IdleInhibitorQuiet::IdleInhibitorQuiet(std::string system_address, std::string session_address,
                                       std::chrono::milliseconds wait, uid_t uid, pid_t own_pid)
    : system_address_(std::move(system_address)),
      session_address_(std::move(session_address)),
      wait_(wait),
      uid_(uid),
      own_pid_(own_pid) {}

// Both calls accept null, for a bus that was never opened or failed to open.
IdleInhibitorQuiet::~IdleInhibitorQuiet() {
  sd_bus_flush_close_unref(system_);
  sd_bus_flush_close_unref(session_);
}

IdleInhibitorQuiet::Deadline IdleInhibitorQuiet::deadline_from_now() const {
  return Clock::now() + wait_;
}

std::optional<bool> IdleInhibitorQuiet::logind_idle_inhibited() {
  return logind_idle_inhibited(deadline_from_now());
}
std::optional<bool> IdleInhibitorQuiet::gnome_idle_inhibited() {
  return gnome_idle_inhibited(deadline_from_now());
}
std::optional<bool> IdleInhibitorQuiet::kde_idle_inhibited() {
  return kde_idle_inhibited(deadline_from_now());
}

std::optional<bool> IdleInhibitorQuiet::logind_idle_inhibited(Deadline deadline) {
  sd_bus_message* reply =
      call(open_bus(system_, BusKind::system, system_address_), deadline, "org.freedesktop.login1",
           "/org/freedesktop/login1", "org.freedesktop.login1.Manager", "ListInhibitors");
  if (reply == nullptr) return std::nullopt;
  std::optional<bool> inhibited;
  if (sd_bus_message_enter_container(reply, SD_BUS_TYPE_ARRAY, "(ssssuu)") > 0) {
    // From here an empty list means a definite no, while a reply of another shape leaves the
    // nullopt.
    inhibited = false;
    const char* what = nullptr;
    const char* who = nullptr;
    const char* why = nullptr;
    const char* mode = nullptr;
    std::uint32_t uid = 0;
    std::uint32_t pid = 0;
    int read = 0;
    // The strings point into the reply, so they must not be used after the unref below. A read
    // gives 0 at the end of the array and a negative value on a malformed entry.
    while ((read = sd_bus_message_read(reply, "(ssssuu)", &what, &who, &why, &mode, &uid, &pid)) >
           0) {
      // An idle lock only blocks; another user's (a greeter's) says nothing of this user.
      if (names_idle(what) && std::strcmp(mode, "block") == 0 && uid == uid_ &&
          static_cast<pid_t>(pid) != own_pid_) {
        // The loop goes on after a match, because an error further along still has to turn the
        // whole answer into nullopt.
        inhibited = true;
      }
    }
    if (read < 0) inhibited.reset();
  }
  sd_bus_message_unref(reply);
  return inhibited;
}

std::optional<bool> IdleInhibitorQuiet::gnome_idle_inhibited(Deadline deadline) {
  // A local copy, since call() takes a pointer to a non-const number.
  std::uint32_t flags = kGnomeInhibitIdle;
  return boolean_reply(call(open_bus(session_, BusKind::session, session_address_), deadline,
                            "org.gnome.SessionManager", "/org/gnome/SessionManager",
                            "org.gnome.SessionManager", "IsInhibited", &flags));
}

std::optional<bool> IdleInhibitorQuiet::kde_idle_inhibited(Deadline deadline) {
  return boolean_reply(call(open_bus(session_, BusKind::session, session_address_), deadline,
                            "org.freedesktop.PowerManagement",
                            "/org/freedesktop/PowerManagement/Inhibit",
                            "org.freedesktop.PowerManagement.Inhibit", "HasInhibit"));
}

std::string IdleInhibitorQuiet::quiet_reason() {
  // Taken once and handed to each question. With a wait of 250 ms, a logind call that uses 200
  // leaves 50 for GNOME; if those run out too, KDE is not asked at all. The || chain stops at the
  // first yes, so the later services are then not asked either.
  const Deadline deadline = deadline_from_now();
  if (logind_idle_inhibited(deadline).value_or(false) ||
      gnome_idle_inhibited(deadline).value_or(false) ||
      kde_idle_inhibited(deadline).value_or(false)) {
    return std::string(kStayAwake);
  }
  return {};
}

}  // namespace lumora
