#include "platform/idle_mutter.h"

#include <systemd/sd-bus.h>

#include <cstdint>
#include <utility>

#include "platform/wake_flag.h"

namespace lumora {

namespace {
constexpr const char* kService = "org.gnome.Mutter.IdleMonitor";
constexpr const char* kPath = "/org/gnome/Mutter/IdleMonitor/Core";
constexpr const char* kInterface = "org.gnome.Mutter.IdleMonitor";
constexpr SessionBusQuery::Method kGetIdletime{kService, kPath, kInterface, "GetIdletime", 't'};
// The monitor answers on the same machine in well under a millisecond; a later answer is
// handled when it comes.
constexpr std::chrono::milliseconds kWatchAnswerWait{20};
constexpr const char* kOwnerChangedRule =
    "type='signal',sender='org.freedesktop.DBus',path='/org/freedesktop/DBus',"
    "interface='org.freedesktop.DBus',member='NameOwnerChanged',"
    "arg0='org.gnome.Mutter.IdleMonitor'";
}  // namespace

struct MutterIdleBackend::Watch {
  explicit Watch(sd_bus* connection) : bus(connection) {}
  ~Watch() {
    sd_bus_slot_unref(adding);
    sd_bus_slot_unref(fired_match);
    sd_bus_slot_unref(owner_match);
  }
  Watch(const Watch&) = delete;
  Watch& operator=(const Watch&) = delete;

  sd_bus* bus;
  sd_bus_slot* fired_match = nullptr;
  sd_bus_slot* owner_match = nullptr;
  sd_bus_slot* adding = nullptr;  // the AddUserActiveWatch call, until its answer
  std::uint32_t id = 0;           // the monitor's watch while armed, once added
  bool armed = false;
  bool refused = false;  // the monitor has no user-active watches (or broke the call)
  WakeFlag wake;

  bool listen() {
    if (fired_match != nullptr) return true;
    // Asynchronous, so arming never waits on the bus daemon; the daemon handles the rules
    // before the call that adds the watch, so no signal can come before them.
    if (sd_bus_match_signal_async(bus, &fired_match, kService, kPath, kInterface, "WatchFired",
                                  &Watch::on_fired, nullptr, this) < 0 ||
        sd_bus_add_match_async(bus, &owner_match, kOwnerChangedRule, &Watch::on_owner_changed,
                               nullptr, this) < 0) {
      fired_match = sd_bus_slot_unref(fired_match);
      owner_match = sd_bus_slot_unref(owner_match);
      return false;
    }
    return true;
  }

  bool add() {
    sd_bus_message* call = nullptr;
    int result = sd_bus_message_new_method_call(bus, &call, kService, kPath, kInterface,
                                                "AddUserActiveWatch");
    if (result >= 0) {
      sd_bus_message_set_auto_start(call, 0);
      result = sd_bus_call_async(bus, &adding, call, &Watch::on_added, this, 0);
    }
    sd_bus_message_unref(call);
    if (result < 0) adding = nullptr;
    return result >= 0;
  }

  void remove(std::uint32_t watch) {
    sd_bus_message* call = nullptr;
    if (sd_bus_message_new_method_call(bus, &call, kService, kPath, kInterface, "RemoveWatch") >=
            0 &&
        sd_bus_message_append_basic(call, 'u', &watch) >= 0 &&
        sd_bus_message_set_expect_reply(call, 0) >= 0) {
      sd_bus_message_set_auto_start(call, 0);
      sd_bus_send(bus, call, nullptr);
    }
    sd_bus_message_unref(call);
  }

  static int on_added(sd_bus_message* reply, void* data, sd_bus_error*) {
    auto& self = *static_cast<Watch*>(data);
    self.adding = sd_bus_slot_unref(self.adding);
    std::uint32_t watch = 0;
    if (sd_bus_message_is_method_error(reply, nullptr) ||
        sd_bus_message_read_basic(reply, 'u', &watch) <= 0) {
      // Probing every second is all that is left: the program is woken to go back to it.
      self.refused = true;
      if (self.armed) self.wake.raise();
      return 0;
    }
    if (self.armed) {
      self.id = watch;
    } else {
      self.remove(watch);  // disarmed while the answer was on its way
    }
    return 0;
  }

  static int on_fired(sd_bus_message* signal, void* data, sd_bus_error*) {
    auto& self = *static_cast<Watch*>(data);
    std::uint32_t watch = 0;
    if (sd_bus_message_read_basic(signal, 'u', &watch) <= 0) return 0;
    // Another client's watch, or one of ours removed while it fired, wakes nothing.
    if (!self.armed || self.id == 0 || watch != self.id) return 0;
    self.id = 0;  // the monitor drops a user-active watch once it fired
    self.wake.raise();
    return 0;
  }

  static int on_owner_changed(sd_bus_message*, void* data, sd_bus_error*) {
    auto& self = *static_cast<Watch*>(data);
    self.id = 0;  // gone with the monitor that held it
    if (self.armed) self.wake.raise();
    return 0;
  }
};

MutterIdleBackend::MutterIdleBackend(const std::string& bus_address, IdlePatience patience)
    : query_(bus_address, kGetIdletime, first_answer_wait(patience)),
      reader_(IdleTimeReader::Unit::kMilliseconds, query_.first_answer().value,
              {query_.first_answer().asked_at, query_.first_answer().answered_at}) {}

MutterIdleBackend::~MutterIdleBackend() = default;

bool MutterIdleBackend::input_since_last_look() {
  const auto answer = query_.look();
  // An answer still on its way is taken at the next look, against the right interval.
  const bool read_input = answer && reader_.input_since_previous(
                                        answer->value, {answer->asked_at, answer->answered_at});
  const bool input = std::exchange(input_found_while_armed_, false) || read_input;
  if (watch_ && watch_->armed) {
    // A watch that fired before the answer fired for input the answer showed; one that
    // fires later must still wake the program, though this look read it off the socket.
    if (input) watch_->wake.take();
    query_.take_waiting();
  }
  return input;
}

std::vector<int> MutterIdleBackend::arm_input_wake() {
  if (!watch_) watch_ = std::make_unique<Watch>(query_.bus());
  Watch& watch = *watch_;
  if (watch.refused || !watch.wake.open() || !watch.listen()) return {};
  watch.armed = true;
  if (watch.id == 0 && watch.adding == nullptr && !watch.add()) {
    watch.armed = false;
    return {};
  }
  // The answer is awaited briefly, so it does not wake the program as soon as it sleeps.
  query_.handle_until([&watch] { return watch.adding == nullptr; }, kWatchAnswerWait);
  if (watch.refused) {
    watch.armed = false;
    watch.wake.take();
    return {};
  }
  // Input since the previous look came before the watch, which fires only at the next.
  if (input_since_last_look()) {
    input_found_while_armed_ = true;
    watch.wake.raise();
  }
  sd_bus_flush(query_.bus());
  return {sd_bus_get_fd(query_.bus()), watch.wake.fd()};
}

bool MutterIdleBackend::take_input_wake() {
  query_.take_waiting();
  // The answer to the look made when arming came late; it may show input since the probe
  // before, which no watch reports.
  if (query_.answer_waiting() && input_since_last_look()) input_found_while_armed_ = true;
  return (watch_ && watch_->wake.take()) || input_found_while_armed_;
}

void MutterIdleBackend::disarm_input_wake() {
  if (!watch_ || !watch_->armed) return;
  Watch& watch = *watch_;
  watch.armed = false;
  watch.wake.take();
  if (watch.id != 0) {
    watch.remove(watch.id);
    watch.id = 0;
    sd_bus_flush(query_.bus());
  }
}

void MutterIdleBackend::round_trip() {
  bool answered = false;
  sd_bus_slot* ping = nullptr;
  const auto on_answer = [](sd_bus_message*, void* data, sd_bus_error*) {
    *static_cast<bool*>(data) = true;
    return 0;
  };
  if (sd_bus_call_method_async(query_.bus(), &ping, kService, kPath, "org.freedesktop.DBus.Peer",
                               "Ping", on_answer, &answered, "") < 0) {
    return;
  }
  query_.handle_until([&answered] { return answered; }, std::chrono::seconds(10));
  sd_bus_slot_unref(ping);
}

}  // namespace lumora
