/*
 * Answers idle-inhibitor questions over D-Bus from atomics that a test can change while the
 * service runs. The constructor gives BusStandIn a callback into offer_services, which registers
 * the objects with this as their user data; the static callbacks cast it back to reach the
 * atomics. A question is counted before anything else, so one left hanging still shows.
 */
#include "session_inhibit_standin.h"

#include <systemd/sd-bus.h>

namespace lumora::test {

struct SessionInhibitStandIn::Callbacks {
  static int is_inhibited(sd_bus_message* call, void* data, sd_bus_error*) {
    auto& self = *static_cast<SessionInhibitStandIn*>(data);
    ++self.questions;
    std::uint32_t flags = 0;
    if (const int read = sd_bus_message_read(call, "u", &flags); read < 0) return read;
    // A positive result tells sd-bus the call was handled, so it sends no error reply either and
    // the caller is left waiting.
    if (!self.answering) return 1;  // no reply, ever
    // With flags 12 held, asking about 8 answers true and asking about 2 answers false.
    return sd_bus_reply_method_return(call, "b", static_cast<int>((self.gnome_flags & flags) != 0));
  }
  static int has_inhibit(sd_bus_message* call, void* data, sd_bus_error*) {
    auto& self = *static_cast<SessionInhibitStandIn*>(data);
    ++self.questions;
    if (!self.answering) return 1;
    return sd_bus_reply_method_return(call, "b", static_cast<int>(self.kde_inhibited.load()));
  }
};

SessionInhibitStandIn::SessionInhibitStandIn(const std::string& address, Offer offer)
    : offer_(offer), service_(address, "the session's inhibitor stand-in", [this](::sd_bus* bus) {
        return offer_services(bus);
      }) {}

SessionInhibitStandIn::~SessionInhibitStandIn() = default;

bool SessionInhibitStandIn::offer_services(::sd_bus* bus) {
  static const sd_bus_vtable gnome[] = {
      SD_BUS_VTABLE_START(0),
      SD_BUS_METHOD("IsInhibited", "u", "b", &Callbacks::is_inhibited, SD_BUS_VTABLE_UNPRIVILEGED),
      SD_BUS_VTABLE_END};
  static const sd_bus_vtable kde[] = {
      SD_BUS_VTABLE_START(0),
      SD_BUS_METHOD("HasInhibit", "", "b", &Callbacks::has_inhibit, SD_BUS_VTABLE_UNPRIVILEGED),
      SD_BUS_VTABLE_END};
  bool offered = true;
  if (offer_.gnome) {
    // The object is registered before the name is requested, so whoever sees the name finds the
    // object there.
    offered = offered &&
              sd_bus_add_object_vtable(bus, nullptr, "/org/gnome/SessionManager",
                                       "org.gnome.SessionManager", gnome, this) >= 0 &&
              sd_bus_request_name(bus, "org.gnome.SessionManager", 0) >= 0;
  }
  if (offer_.kde) {
    offered = offered &&
              sd_bus_add_object_vtable(bus, nullptr, "/org/freedesktop/PowerManagement/Inhibit",
                                       "org.freedesktop.PowerManagement.Inhibit", kde, this) >= 0 &&
              sd_bus_request_name(bus, "org.freedesktop.PowerManagement", 0) >= 0;
  }
  return offered;
}

}  // namespace lumora::test
