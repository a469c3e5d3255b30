#include "platform/key_source_choice.h"

#include <cstdlib>
#include <ostream>

#include "platform/input_source_error.h"
#include "platform/key_state_evdev.h"
#include "platform/key_state_x11.h"

namespace lumora {

namespace {

constexpr const char* kNotObserved =
    "Lumora cannot observe keyboard activity, so it records every second as idle and cannot tell "
    "when you need a break. ";

constexpr const char* kOnlyX11Programs =
    "This is a Wayland session, where the X11 source sees only the keys and clicks that go to X11 "
    "programs, so activity in other programs is missed.";

std::string env_or_empty(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

KeySourceChoice chosen(std::unique_ptr<KeyStateSource> source, const char* name) {
  return KeySourceChoice{std::move(source), name, {}, {}};
}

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

KeySourceChoice with_notice(KeySourceChoice choice, std::string notice, std::ostream& log) {
  log << "lumora: " << notice << '\n';
  choice.notice = std::move(notice);
  return choice;
}

KeySourceChoice only_x11(const KeySourceSettings& settings, std::ostream& log) {
  try {
    KeySourceChoice choice = chosen(open_x11(settings), "x11");
    if (settings.wayland_display.empty()) return choice;
    return with_notice(std::move(choice), kOnlyX11Programs, log);
  } catch (const InputSourceError& error) {
    return none(
        std::string(kNotObserved) + "LUMORA_INPUT asks for the X11 source, but: " + error.what(),
        log);
  }
}

KeySourceChoice only_evdev(const KeySourceSettings& settings, std::ostream& log) {
  try {
    return chosen(std::make_unique<EvdevKeyStateSource>(settings.input_folder), "evdev");
  } catch (const InputSourceError& error) {
    return none(
        std::string(kNotObserved) + "LUMORA_INPUT asks for the evdev source, but: " + error.what(),
        log);
  }
}

KeySourceChoice automatic_x11_first(const KeySourceSettings& settings, std::ostream& log) {
  std::string x11_reason;
  try {
    return chosen(open_x11(settings), "x11");
  } catch (const InputSourceError& error) {
    x11_reason = error.what();
  }
  try {
    auto source = std::make_unique<EvdevKeyStateSource>(settings.input_folder);
    log << "lumora: " << x11_reason << " Reading the input devices directly instead.\n";
    return chosen(std::move(source), "evdev");
  } catch (const InputSourceError& error) {
    return none(std::string(kNotObserved) + x11_reason + " " + error.what(), log);
  }
}

KeySourceChoice automatic_evdev_first(const KeySourceSettings& settings, std::ostream& log) {
  std::string evdev_reason;
  try {
    return chosen(std::make_unique<EvdevKeyStateSource>(settings.input_folder), "evdev");
  } catch (const InputSourceError& error) {
    evdev_reason = error.what();
  }
  try {
    KeySourceChoice choice = chosen(open_x11(settings), "x11");
    return with_notice(std::move(choice), std::string(kOnlyX11Programs) + " " + evdev_reason, log);
  } catch (const InputSourceError& error) {
    return none(std::string(kNotObserved) + evdev_reason + " " + error.what(), log);
  }
}

}  // namespace

KeySourceSettings KeySourceSettings::from_environment() {
  KeySourceSettings settings;
  settings.requested = env_or_empty("LUMORA_INPUT");
  settings.display = env_or_empty("DISPLAY");
  settings.wayland_display = env_or_empty("WAYLAND_DISPLAY");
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
  if (requested == "x11") return only_x11(settings, log);
  if (requested == "evdev") return only_evdev(settings, log);
  if (!requested.empty()) {
    log << "Lumora: LUMORA_INPUT=\"" << requested
        << "\" is not one of x11, evdev or none; choosing the input source automatically.\n";
  }
  return settings.wayland_display.empty() ? automatic_x11_first(settings, log)
                                          : automatic_evdev_first(settings, log);
}

}  // namespace lumora
