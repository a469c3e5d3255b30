#pragma once

// The desktop services do-not-disturb is read from, standing in on a private bus: a
// notification server with Plasma's Inhibited property and GNOME's desktop portal with its
// Settings interface, each only when asked for; the notification server may also take
// notifications and keep their texts.
#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace lumora::test {

// Runs on a thread of its own, as a service in another process would.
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

  std::atomic<bool> inhibited{false};
  std::atomic<int> questions{0};
  // The bodies of the notifications Notify was asked to show, oldest first.
  std::vector<std::string> notified_bodies() const;

 private:
  struct Callbacks;
  friend struct Callbacks;
  void run();

  Offer offer_;
  std::string address_;
  std::atomic<bool> stop_{false};
  std::atomic<bool> ready_{false};
  std::atomic<bool> failed_{false};
  std::thread thread_;
  mutable std::mutex notified_mutex_;
  std::vector<std::string> notified_;
};

}  // namespace lumora::test
