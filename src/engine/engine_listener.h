#pragma once

#include <cstdint>
#include <string>

namespace lumora {

// What the engine tells its owner (the main window). Every call is made synchronously from
// inside clsLumora::settings_tick; a handler must not call settings_tick itself. Each
// method has an empty default so an owner overrides only what it needs.
class EngineListener {
 public:
  virtual ~EngineListener() = default;

  // A break is to be shown now. breakType 1 = Micro Pause, 2 = Rest Break; breakDuration
  // in seconds; breakCancel and breakManual are flags (-1 true, 0 false).
  virtual void breakDue(const std::int16_t& breakType, const std::int32_t& breakDuration,
                        const std::string& breakMessage, const std::int16_t& breakCancel,
                        const std::int16_t& breakManual) {
    (void)breakType;
    (void)breakDuration;
    (void)breakMessage;
    (void)breakCancel;
    (void)breakManual;
  }

  // Lumora's own quiet time (quiet_for) has ended by itself.
  virtual void quietEnded() {}

  // The day has changed; the pattern and the break table have been cleared and rebuilt.
  virtual void newDay() {}

  // Withdraw any balloon tip of the tray icon (the tray's ShellTrayHideBalloonTip). Called
  // on every tick of a minute that holds a break.
  virtual void hide_balloon_tip() {}

  // Whether the debug page's schedule label (lblDebugSchedule) is visible; the engine only
  // rebuilds the label's text when it is.
  virtual bool debug_schedule_visible() const { return true; }
  // The new caption of lblDebugSchedule (debug mode only).
  virtual void show_debug_schedule(const std::string& text) { (void)text; }
};

}  // namespace lumora
