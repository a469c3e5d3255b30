#pragma once

// The desktop services do-not-disturb is read from, standing in on a private bus: a
// notification server with Plasma's Inhibited property and GNOME's desktop portal with its
// Settings interface, each only when asked for; the notification server may also take
// notifications, keep their texts and buttons, and play the user who clicks a button or
// closes one.
#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "bus_standin.h"

struct sd_bus;

namespace lumora::test {

// Answers on a thread of its own (see BusStandIn).
class DesktopStandIn {
 public:
  struct Offer {
    bool notifications = false;  // org.freedesktop.Notifications with Inhibited
    bool inhibited = false;
    bool portal = false;   // org.freedesktop.portal.Settings
    bool read_one = true;  // the portal has ReadOne (else only the older Read)
    bool show_banners = true;
    // The notification server also shows notifications (Notify, CloseNotification, ...),
    // recording what it was asked to show.
    bool shows_notifications = false;
  };

  DesktopStandIn(const std::string& address, Offer offer);  // throws std::runtime_error
  ~DesktopStandIn();
  DesktopStandIn(const DesktopStandIn&) = delete;
  DesktopStandIn& operator=(const DesktopStandIn&) = delete;

  // One Notify call.
  struct Notice {
    std::uint32_t id = 0;  // the id the server answered
    std::uint32_t replaces_id = 0;
    std::string summary;
    std::string body;
    std::vector<std::string> actions;  // key, caption, key, caption, ...
  };

  std::atomic<bool> inhibited{false};
  std::atomic<int> questions{0};
  // The bodies of the notifications Notify was asked to show, oldest first.
  std::vector<std::string> notified_bodies() const;
  // The Notify calls, oldest first.
  std::vector<Notice> notices() const;
  // The ids CloseNotification was called for, oldest first.
  std::vector<std::uint32_t> closed_ids() const;
  // The user clicks a notification's button: ActionInvoked, then NotificationClosed with
  // reason 2 (dismissed), as a server does for a notification that is not resident.
  void click_action(std::uint32_t id, const std::string& key);
  // The notification times out: NotificationClosed with reason 1.
  void expire(std::uint32_t id);

 private:
  struct Callbacks;
  friend struct Callbacks;
  bool offer_services(::sd_bus* bus);
  // Sends the signals queued by click_action and expire; on the service's thread.
  void emit_queued(::sd_bus* bus);
  struct Signal {
    std::uint32_t id;
    std::string action_key;  // empty: NotificationClosed
    std::uint32_t reason;
  };

  Offer offer_;
  mutable std::mutex notified_mutex_;
  std::vector<Notice> notified_;
  std::vector<std::uint32_t> closed_;
  std::vector<Signal> queued_;
  std::uint32_t last_id_ = 0;
  BusStandIn service_;  // last: it stops answering before the rest goes
};

}  // namespace lumora::test
