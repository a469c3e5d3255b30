#pragma once

// The session bus's keepers of the desktop's idle inhibitors, standing in on a private bus:
// GNOME's session manager (org.gnome.SessionManager.IsInhibited with its flags) and KDE's
// power management (org.freedesktop.PowerManagement.Inhibit.HasInhibit), each only when asked
// for. Either may hang: it takes the question and never answers.
#include <atomic>
#include <cstdint>
#include <string>

#include "bus_standin.h"

namespace lumora::test {

// Answers on a thread of its own (see BusStandIn).
class SessionInhibitStandIn {
 public:
  struct Offer {
    bool gnome = false;
    bool kde = false;
  };
  SessionInhibitStandIn(const std::string& address, Offer offer);  // throws std::runtime_error
  ~SessionInhibitStandIn();
  SessionInhibitStandIn(const SessionInhibitStandIn&) = delete;
  SessionInhibitStandIn& operator=(const SessionInhibitStandIn&) = delete;

  // GNOME's inhibit flags held now (1 log out, 2 switch user, 4 suspend, 8 idle).
  std::atomic<std::uint32_t> gnome_flags{0};
  std::atomic<bool> kde_inhibited{false};
  std::atomic<bool> answering{true};
  std::atomic<int> questions{0};

 private:
  struct Callbacks;
  friend struct Callbacks;
  bool offer_services(::sd_bus* bus);

  Offer offer_;
  BusStandIn service_;  // last: it stops answering before the rest goes
};

}  // namespace lumora::test
