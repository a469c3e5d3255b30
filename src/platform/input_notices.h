#pragma once

#include <string>

// Every text the key-state sources give the user about what Lumora can observe, in one
// place, so the Next Message page, standard error and the other windows say the same.
namespace lumora {

// Leads every reason why no source could be opened.
inline constexpr const char* kActivityNotObserved =
    "Lumora cannot observe keyboard activity, so it records every second as idle and cannot tell "
    "when you need a break. ";

// The X11 source in a Wayland session (through XWayland).
inline constexpr const char* kOnlyX11ProgramsSeen =
    "This is a Wayland session, where the X11 source sees only the keys and clicks that go to X11 "
    "programs, so activity in other programs is missed.";

// The idle-time source: it sees all input, not only the keys the probe asks about.
inline constexpr const char* kActivityFromIdleTime =
    "Activity is read from the desktop's idle time: any key or mouse movement counts.";

// The idle-time source lost its desktop service while running; `reason` says which.
std::string idle_source_lost_notice(const std::string& reason);
// ... and found one again.
std::string idle_source_back_notice(const std::string& backend_name);

}  // namespace lumora
