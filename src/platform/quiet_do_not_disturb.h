#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "platform/quiet_source.h"

struct sd_bus;

namespace lumora {

// Quiet while the desktop's do-not-disturb is on, as the session bus tells it: the
// notification server's Inhibited property where it offers one (KDE Plasma), or GNOME's
// show-banners setting read through the desktop portal. Services that are not running are
// not started for the question.
class DoNotDisturbQuiet final : public QuietSource {
 public:
  // Asks on the bus at `address` (a D-Bus address; empty: the user's session bus) and waits
  // at most `wait` for each answer, so a hung service holds a break moment only briefly.
  explicit DoNotDisturbQuiet(std::string address = {},
                             std::chrono::milliseconds wait = std::chrono::milliseconds(250));
  ~DoNotDisturbQuiet() override;
  DoNotDisturbQuiet(const DoNotDisturbQuiet&) = delete;
  DoNotDisturbQuiet& operator=(const DoNotDisturbQuiet&) = delete;

  // "do-not-disturb", or empty.
  std::string quiet_reason() override;
  // The notification server's Inhibited; nothing when no server offers it.
  std::optional<bool> notifications_inhibited();
  // Whether GNOME shows no banners; nothing when the portal does not know the setting.
  std::optional<bool> banners_hidden();

 private:
  sd_bus* bus();

  std::string address_;
  std::chrono::milliseconds wait_;
  sd_bus* bus_ = nullptr;
};

}  // namespace lumora
