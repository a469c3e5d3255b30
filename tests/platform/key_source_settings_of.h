/*
 * Builds key-source settings from plain strings, so tests need not touch the process environment;
 * members without a parameter, such as session_bus and evdev_device_check, keep their defaults
 * until the caller sets them.
 */
#pragma once

#include <string>
#include <utility>

#include "platform/key_source_choice.h"

namespace lumora::test {

// Key-source settings as the environment would give them.
inline KeySourceSettings settings_of(std::string requested, std::string display,
                                     std::string input_folder, std::string wayland_display = {}) {
  KeySourceSettings settings;
  settings.requested = std::move(requested);
  settings.display = std::move(display);
  settings.input_folder = std::move(input_folder);
  settings.wayland_display = std::move(wayland_display);
  return settings;
}

}  // namespace lumora::test
