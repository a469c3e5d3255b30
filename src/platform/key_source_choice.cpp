/*
 * Picks the source that tells whether the user is active, from settings usually read from the
 * environment. A requested source is tried alone, while without a usable request several are tried
 * in an order that depends on whether a Wayland display is named. Opening a source signals failure
 * by throwing InputSourceError, which the only_ and automatic_ functions turn into the next
 * attempt or into a null source with a problem text. Other exceptions pass through to the caller.
 * What the user should know goes both to the log and into the returned choice.
 */
#include "platform/key_source_choice.h"

#include <cstdlib>
#include <filesystem>
#include <ostream>

#include "platform/idle_ext_notify.h"
#include "platform/idle_mutter.h"
#include "platform/idle_screensaver.h"
#include "platform/input_notices.h"
#include "platform/input_source_error.h"
#include "platform/key_state_evdev.h"
#include "platform/key_state_idle.h"
#include "platform/key_state_x11.h"

namespace lumora {

namespace {

// Unset and empty variables come out the same, so the rest of the code tests only for empty.
std::string env_or_empty(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

KeySourceChoice chosen(std::unique_ptr<KeyStateSource> source, const char* name) {
  return KeySourceChoice{std::move(source), name, {}, {}};
}

// Gives the caller a real source object even when nothing could be opened, so the failure shows in
// the name and the problem text, not in a null pointer. The text is logged first because it is
// then moved away.
KeySourceChoice none(std::string problem, std::ostream& log) {
  log << "lumora: " << problem << '\n';
  return KeySourceChoice{std::make_unique<NullKeyStateSource>(), "none", std::move(problem), {}};
}

// The display named by the settings only: an unset DISPLAY never falls back to the process's.
std::unique_ptr<KeyStateSource> open_x11(const KeySourceSettings& settings) {
  if (settings.display.empty()) {
    throw InputSourceError("DISPLAY is not set, so there is no X server to watch.");
  }
  return std::make_unique<X11KeyStateSource>(settings.display);
}

// Logs the notice before moving it into the choice, so the log and the user get the same words.
KeySourceChoice with_notice(KeySourceChoice choice, std::string notice, std::ostream& log) {
  log << "lumora: " << notice << '\n';
  choice.notice = std::move(notice);
  return choice;
}

KeySourceChoice only_x11(const KeySourceSettings& settings, std::ostream& log) {
  try {
    KeySourceChoice choice = chosen(open_x11(settings), "x11");
    // Without a Wayland display the X server is taken to see all programs, so no warning is
    // attached.
    if (settings.wayland_display.empty()) return choice;
    return with_notice(std::move(choice), kOnlyX11ProgramsSeen, log);
  } catch (const InputSourceError& error) {
    return none(std::string(kActivityNotObserved) +
                    "LUMORA_INPUT asks for the X11 source, but: " + error.what(),
                log);
  }
}

std::unique_ptr<EvdevKeyStateSource> open_evdev(const KeySourceSettings& settings) {
  return std::make_unique<EvdevKeyStateSource>(settings.input_folder, settings.evdev_device_check);
}

// The desktop's idle clocks, most direct first.
std::vector<IdleBackendKind> idle_backend_kinds(const KeySourceSettings& settings) {
  // The order is the order of preference. Each lambda holds its own copy of the address, so it can
  // still be called after the settings are gone.
  return {
      {"the compositor's idle notifications (ext-idle-notify-v1)",
       [display = settings.wayland_display](IdlePatience patience) {
         return std::make_unique<ExtIdleNotifyBackend>(display, patience);
       }},
      {"GNOME's idle monitor (org.gnome.Mutter.IdleMonitor)",
       [bus = settings.session_bus](IdlePatience patience) {
         return std::make_unique<MutterIdleBackend>(bus, patience);
       }},
      {"the screen saver's idle time (org.freedesktop.ScreenSaver)",
       [bus = settings.session_bus](IdlePatience patience) {
         return std::make_unique<ScreenSaverIdleBackend>(bus, patience);
       }},
  };
}

KeySourceChoice open_idle(const KeySourceSettings& settings, std::ostream& log) {
  // May throw InputSourceError, which is left to the caller: only_idle reports it as final,
  // automatic_evdev_first goes on to X11.
  auto source = std::make_unique<IdleKeyStateSource>(idle_backend_kinds(settings), log);
  // The backend name has to be read here, before the source is moved into the choice.
  log << "lumora: reading activity from " << source->backend_name() << ".\n";
  return with_notice(chosen(std::move(source), "idle"), kActivityFromIdleTime, log);
}

KeySourceChoice only_idle(const KeySourceSettings& settings, std::ostream& log) {
  try {
    return open_idle(settings, log);
  } catch (const InputSourceError& error) {
    return none(std::string(kActivityNotObserved) +
                    "LUMORA_INPUT asks for the desktop's idle time, but: " + error.what(),
                log);
  }
}

KeySourceChoice only_evdev(const KeySourceSettings& settings, std::ostream& log) {
  try {
    return chosen(open_evdev(settings), "evdev");
  } catch (const InputSourceError& error) {
    return none(std::string(kActivityNotObserved) +
                    "LUMORA_INPUT asks for the evdev source, but: " + error.what(),
                log);
  }
}

KeySourceChoice automatic_x11_first(const KeySourceSettings& settings, std::ostream& log) {
  std::string x11_reason;
  try {
    return chosen(open_x11(settings), "x11");
  } catch (const InputSourceError& error) {
    // Kept beyond the catch block, since it explains the switch to evdev in the log or joins the
    // evdev reason in the final problem.
    x11_reason = error.what();
  }
  try {
    auto source = open_evdev(settings);
    log << "lumora: " << x11_reason << " Reading the input devices directly instead.\n";
    return chosen(std::move(source), "evdev");
  } catch (const InputSourceError& error) {
    return none(std::string(kActivityNotObserved) + x11_reason + " " + error.what(), log);
  }
}

// A Wayland session: the devices give the exact keys but need the input group; the idle
// time needs no rights and sees all input; XWayland sees only what goes to X11 programs.
KeySourceChoice automatic_evdev_first(const KeySourceSettings& settings, std::ostream& log) {
  // Both reasons outlive their catch blocks: if X11 opens, its notice ends with the evdev reason,
  // and if it fails too, the problem text lists all three failures in the order they were tried.
  std::string evdev_reason;
  try {
    return chosen(open_evdev(settings), "evdev");
  } catch (const InputSourceError& error) {
    evdev_reason = error.what();
  }
  log << "lumora: not reading the input devices: " << evdev_reason << '\n';
  std::string idle_reason;
  try {
    return open_idle(settings, log);
  } catch (const InputSourceError& error) {
    idle_reason = error.what();
  }
  log << "lumora: not reading the desktop's idle time: " << idle_reason << '\n';
  try {
    KeySourceChoice choice = chosen(open_x11(settings), "x11");
    // The evdev reason goes along so the user learns what kept Lumora from the source that sees
    // every program's keys; the idle reason is only in the log.
    return with_notice(std::move(choice), std::string(kOnlyX11ProgramsSeen) + " " + evdev_reason,
                       log);
  } catch (const InputSourceError& error) {
    return none(
        std::string(kActivityNotObserved) + evdev_reason + " " + idle_reason + " " + error.what(),
        log);
  }
}

}  // namespace

KeySourceSettings KeySourceSettings::from_environment() {
  KeySourceSettings settings;
  settings.requested = env_or_empty("LUMORA_INPUT");
  settings.display = env_or_empty("DISPLAY");
  settings.wayland_display = env_or_empty("WAYLAND_DISPLAY");
  settings.session_bus = env_or_empty("DBUS_SESSION_BUS_ADDRESS");
  const std::string runtime_dir = env_or_empty("XDG_RUNTIME_DIR");
  // An address given in the environment wins. Otherwise the bus socket in the runtime folder is
  // used if it exists: XDG_RUNTIME_DIR=/run/user/1000 gives unix:path=/run/user/1000/bus.
  if (settings.session_bus.empty() && !runtime_dir.empty()) {
    std::error_code error;
    const std::filesystem::path socket = std::filesystem::path(runtime_dir) / "bus";
    // The overload with an error code returns false on failure instead of throwing, so an
    // unreadable folder just leaves the address empty.
    if (std::filesystem::exists(socket, error))
      settings.session_bus = "unix:path=" + socket.string();
  }
  return settings;
}

KeySourceChoice choose_key_source(const KeySourceSettings& settings, std::ostream& log) {
  const std::string& requested = settings.requested;
  if (requested == "none") {
    return none(
        "Keyboard activity is not observed because LUMORA_INPUT is set to \"none\"; every second "
        "is recorded as idle.",
        log);
  }
  // An explicit request never falls back to another source; if it fails, the choice is the null
  // source with the reason.
  if (requested == "x11") return only_x11(settings, log);
  if (requested == "evdev") return only_evdev(settings, log);
  if (requested == "idle") return only_idle(settings, log);
  // The names match exactly, so "X11" in capitals is logged here as unknown and then handled like
  // an unset variable.
  if (!requested.empty()) {
    log << "Lumora: LUMORA_INPUT=\"" << requested
        << "\" is not one of x11, evdev, idle or none; choosing the input source automatically.\n";
  }
  // The Wayland display decides, not DISPLAY, because a Wayland session with XWayland usually sets
  // both.
  return settings.wayland_display.empty() ? automatic_x11_first(settings, log)
                                          : automatic_evdev_first(settings, log);
}

}  // namespace lumora
