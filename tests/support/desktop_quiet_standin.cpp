/*
 * Plays the notification server and the settings portal on a bus, each only if the offer asks for
 * it. Calls arrive on the service's thread, where the callbacks record them and reply; test
 * threads read copies of the records. Signals travel the other way: click_action, expire and a
 * CloseNotification call queue them, and emit_queued sends them after a round of calls. One mutex
 * guards the records and the queue, while `inhibited` and `questions` are atomics.
 */
#include "desktop_quiet_standin.h"

#include <systemd/sd-bus.h>

#include <cstdint>

namespace lumora::test {

// The functions sd-bus calls for the vtables in offer_services. They are static because sd-bus
// takes plain function pointers; `data` is the DesktopStandIn registered with the vtable. They run
// on the service's thread, so what they share with test threads needs the mutex or an atomic.
struct DesktopStandIn::Callbacks {
  static int get_inhibited(sd_bus*, const char*, const char*, const char*, sd_bus_message* reply,
                           void* data, sd_bus_error*) {
    auto& self = *static_cast<DesktopStandIn*>(data);
    ++self.questions;
    // sd-bus takes a "b" argument as an int, hence the load and the cast.
    return sd_bus_message_append(reply, "b", static_cast<int>(self.inhibited.load()));
  }
  static bool is_show_banners(sd_bus_message* call) {
    const char* name_space = nullptr;
    const char* key = nullptr;
    return sd_bus_message_read(call, "ss", &name_space, &key) >= 0 &&
           std::string(name_space) == "org.gnome.desktop.notifications" &&
           std::string(key) == "show-banners";
  }
  static int read_one(sd_bus_message* call, void* data, sd_bus_error* error) {
    auto& self = *static_cast<DesktopStandIn*>(data);
    // Counted before the key is checked, so a question about another setting counts too.
    ++self.questions;
    if (!is_show_banners(call))
      return sd_bus_error_set(error, "org.freedesktop.portal.Error.NotFound", "unknown");
    return sd_bus_reply_method_return(call, "v", "b", static_cast<int>(self.offer_.show_banners));
  }
  static int notify(sd_bus_message* call, void* data, sd_bus_error*) {
    auto& self = *static_cast<DesktopStandIn*>(data);
    const char* app_name = nullptr;
    std::uint32_t replaces_id = 0;
    const char* icon = nullptr;
    const char* summary = nullptr;
    const char* body = nullptr;
    int read = sd_bus_message_read(call, "susss", &app_name, &replaces_id, &icon, &summary, &body);
    // A negative return makes sd-bus answer the caller with an error, and nothing is recorded.
    if (read < 0) return read;
    // The texts read above belong to the message; Notice keeps copies that outlast it.
    Notice notice{0, replaces_id, summary, body, {}};
    read = sd_bus_message_enter_container(call, 'a', "s");
    if (read < 0) return read;
    const char* action = nullptr;
    // The read gives a positive number for each text, 0 at the end of the array and a negative one
    // on failure.
    while ((read = sd_bus_message_read(call, "s", &action)) > 0)
      notice.actions.emplace_back(action);
    if (read < 0) return read;
    // The hints and the timeout that follow the actions are left unread.
    sd_bus_message_exit_container(call);
    {
      const std::lock_guard lock(self.notified_mutex_);
      // A replacement keeps the id it names and uses up no new one: after ids 1 and 2, a notice
      // replacing 1 is answered with 1, and the next new one gets 3.
      notice.id = replaces_id != 0 ? replaces_id : ++self.last_id_;
      self.notified_.push_back(notice);
    }
    return sd_bus_reply_method_return(call, "u", notice.id);
  }
  // Records the id whether or not a notice with it was shown. The closing signal is only queued
  // here, so it leaves after the reply to this call.
  static int close_notification(sd_bus_message* call, void* data, sd_bus_error*) {
    auto& self = *static_cast<DesktopStandIn*>(data);
    std::uint32_t id = 0;
    const int read = sd_bus_message_read(call, "u", &id);
    if (read < 0) return read;
    {
      const std::lock_guard lock(self.notified_mutex_);
      self.closed_.push_back(id);
      // Closed by a call to CloseNotification.
      self.queued_.push_back({id, "", 3});
    }
    return sd_bus_reply_method_return(call, "");
  }
  static int capabilities(sd_bus_message* call, void*, sd_bus_error*) {
    return sd_bus_reply_method_return(call, "as", 2, "body", "actions");
  }
  static int server_information(sd_bus_message* call, void*, sd_bus_error*) {
    return sd_bus_reply_method_return(call, "ssss", "desktop-stand-in", "Lumora tests", "1", "1.2");
  }
  static int read(sd_bus_message* call, void* data, sd_bus_error* error) {
    auto& self = *static_cast<DesktopStandIn*>(data);
    ++self.questions;
    if (!is_show_banners(call))
      return sd_bus_error_set(error, "org.freedesktop.portal.Error.NotFound", "unknown");
    // Older portals wrap the value in a second variant.
    return sd_bus_reply_method_return(call, "v", "v", "b",
                                      static_cast<int>(self.offer_.show_banners));
  }
};

// The service_ constructor returns only after offer_services has run on the new thread, which
// already uses offer_ and the other members. They must therefore be declared, and so initialised,
// before service_.
DesktopStandIn::DesktopStandIn(const std::string& address, Offer offer)
    : offer_(offer),
      service_(
          address, "the desktop stand-in", [this](::sd_bus* bus) { return offer_services(bus); },
          [this](::sd_bus* bus) { emit_queued(bus); }) {}

DesktopStandIn::~DesktopStandIn() = default;

std::vector<std::string> DesktopStandIn::notified_bodies() const {
  const std::lock_guard lock(notified_mutex_);
  std::vector<std::string> bodies;
  for (const Notice& notice : notified_) bodies.push_back(notice.body);
  return bodies;
}

std::vector<DesktopStandIn::Notice> DesktopStandIn::notices() const {
  const std::lock_guard lock(notified_mutex_);
  // The copy is made before the lock is released, so the caller can read it while calls go on
  // arriving.
  return notified_;
}

std::vector<std::uint32_t> DesktopStandIn::closed_ids() const {
  const std::lock_guard lock(notified_mutex_);
  return closed_;
}

// Both signals are queued under one lock, so no other signal comes between them and one round
// sends both. The key must not be empty, since emit_queued takes an empty key for a closing.
void DesktopStandIn::click_action(std::uint32_t id, const std::string& key) {
  const std::lock_guard lock(notified_mutex_);
  queued_.push_back({id, key, 0});
  queued_.push_back({id, "", 2});
}

void DesktopStandIn::expire(std::uint32_t id) {
  const std::lock_guard lock(notified_mutex_);
  queued_.push_back({id, "", 1});
}

void DesktopStandIn::emit_queued(sd_bus* bus) {
  std::vector<Signal> signals;
  {
    const std::lock_guard lock(notified_mutex_);
    // Takes the whole queue at once, so the lock is not held while sending; signals queued
    // meanwhile wait for the next round.
    signals.swap(queued_);
  }
  for (const Signal& signal : signals) {
    if (signal.action_key.empty()) {
      sd_bus_emit_signal(bus, "/org/freedesktop/Notifications", "org.freedesktop.Notifications",
                         "NotificationClosed", "uu", signal.id, signal.reason);
    } else {
      sd_bus_emit_signal(bus, "/org/freedesktop/Notifications", "org.freedesktop.Notifications",
                         "ActionInvoked", "us", signal.id, signal.action_key.c_str());
    }
  }
}

bool DesktopStandIn::offer_services(::sd_bus* bus) {
  // Set before a name is taken, so the first client to ask already gets the offered value.
  inhibited = offer_.inhibited;
  // The tables are static because sd-bus keeps pointers to them instead of copying them.
  static const sd_bus_vtable notifications[] = {
      SD_BUS_VTABLE_START(0), SD_BUS_PROPERTY("Inhibited", "b", &Callbacks::get_inhibited, 0, 0),
      SD_BUS_VTABLE_END};
  static const sd_bus_vtable notification_server[] = {
      SD_BUS_VTABLE_START(0),
      SD_BUS_PROPERTY("Inhibited", "b", &Callbacks::get_inhibited, 0, 0),
      SD_BUS_METHOD("Notify", "susssasa{sv}i", "u", &Callbacks::notify, SD_BUS_VTABLE_UNPRIVILEGED),
      SD_BUS_METHOD("CloseNotification", "u", "", &Callbacks::close_notification,
                    SD_BUS_VTABLE_UNPRIVILEGED),
      SD_BUS_METHOD("GetCapabilities", "", "as", &Callbacks::capabilities,
                    SD_BUS_VTABLE_UNPRIVILEGED),
      SD_BUS_METHOD("GetServerInformation", "", "ssss", &Callbacks::server_information,
                    SD_BUS_VTABLE_UNPRIVILEGED),
      SD_BUS_SIGNAL("ActionInvoked", "us", 0),
      SD_BUS_SIGNAL("NotificationClosed", "uu", 0),
      SD_BUS_VTABLE_END};
  static const sd_bus_vtable portal_with_read_one[] = {
      SD_BUS_VTABLE_START(0),
      SD_BUS_METHOD("ReadOne", "ss", "v", &Callbacks::read_one, SD_BUS_VTABLE_UNPRIVILEGED),
      SD_BUS_METHOD("Read", "ss", "v", &Callbacks::read, SD_BUS_VTABLE_UNPRIVILEGED),
      SD_BUS_VTABLE_END};
  static const sd_bus_vtable portal_with_read[] = {
      SD_BUS_VTABLE_START(0),
      SD_BUS_METHOD("Read", "ss", "v", &Callbacks::read, SD_BUS_VTABLE_UNPRIVILEGED),
      SD_BUS_VTABLE_END};
  bool offered = true;
  if (offer_.notifications) {
    // The object is added before the name is requested, so a client that sees the name finds the
    // object behind it. The first refusal skips the steps after it and makes the result false.
    offered = offered &&
              sd_bus_add_object_vtable(
                  bus, nullptr, "/org/freedesktop/Notifications", "org.freedesktop.Notifications",
                  offer_.shows_notifications ? notification_server : notifications, this) >= 0 &&
              sd_bus_request_name(bus, "org.freedesktop.Notifications", 0) >= 0;
  }
  if (offer_.portal) {
    offered = offered &&
              sd_bus_add_object_vtable(bus, nullptr, "/org/freedesktop/portal/desktop",
                                       "org.freedesktop.portal.Settings",
                                       offer_.read_one ? portal_with_read_one : portal_with_read,
                                       this) >= 0 &&
              sd_bus_request_name(bus, "org.freedesktop.portal.Desktop", 0) >= 0;
  }
  return offered;
}

}  // namespace lumora::test
