#pragma once

#include <sys/types.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <string>

#include "platform/quiet_source.h"

struct sd_bus;

namespace lumora {

// Quiet while another program has asked the desktop to stay awake (an idle inhibitor), as
// video players and browsers playing video or in a call do: logind's inhibitors of "idle"
// on the system bus, GNOME's session manager (IsInhibited with the idle flag) and KDE's
// power management (HasInhibit) on the session bus, whichever answers. No service is
// started for the question; one that is away counts as not quiet.
class IdleInhibitorQuiet final : public QuietSource {
 public:
  // `system_address` and `session_address` are D-Bus addresses (empty: the machine's system
  // bus and the user's session bus). All the questions of one look share `wait`, so hung
  // services hold a break moment only that long. logind's inhibitors count only when taken by
  // processes of `uid` other than `own_pid`.
  explicit IdleInhibitorQuiet(std::string system_address = {}, std::string session_address = {},
                              std::chrono::milliseconds wait = std::chrono::milliseconds(250),
                              uid_t uid = getuid(), pid_t own_pid = getpid());
  ~IdleInhibitorQuiet() override;
  IdleInhibitorQuiet(const IdleInhibitorQuiet&) = delete;
  IdleInhibitorQuiet& operator=(const IdleInhibitorQuiet&) = delete;

  // kStayAwake, or empty.
  std::string quiet_reason() override;

  // Each service's answer within `wait` from now; nothing when it is away or late.
  std::optional<bool> logind_idle_inhibited();
  std::optional<bool> gnome_idle_inhibited();
  std::optional<bool> kde_idle_inhibited();

 private:
  using Deadline = std::chrono::steady_clock::time_point;
  std::optional<bool> logind_idle_inhibited(Deadline deadline);
  std::optional<bool> gnome_idle_inhibited(Deadline deadline);
  std::optional<bool> kde_idle_inhibited(Deadline deadline);
  Deadline deadline_from_now() const;

  std::string system_address_;
  std::string session_address_;
  std::chrono::milliseconds wait_;
  uid_t uid_;
  pid_t own_pid_;
  sd_bus* system_ = nullptr;
  sd_bus* session_ = nullptr;
};

}  // namespace lumora
