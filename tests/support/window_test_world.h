#pragma once

// The shared world with the window tests' settings: a real engine made two hours before the
// start, so its table holds breaks from the current minute on, with the debug log on.
// Header-only, so only the window tests that include it link the engine.

#include "test_world.h"

namespace lumora::test {

class WindowTestWorld : public TestWorld {
 public:
  // The engine starts two hours before the world's 10:00 (a fresh start keeps its first
  // quarter hour clear).
  explicit WindowTestWorld(TopMostService* topmost_service = nullptr)
      : TestWorld({.start = {2011, 2, 7, 10, 0, 0},
                   .command_line = "lumora fsbe55whxkc",
                   .topmost = topmost_service}) {
    const LocalTime start = clock.now();
    clock.advance(-7200);
    make_engine();
    clock.set(start);
    apply_settings();
    engine->settings_change();
  }

 private:
  // A Micro Pause of one minute every 20 minutes, a Rest Break of 10 minutes in place of
  // every 3rd; Preventative mode; no online account.
  void apply_settings() {
    clsLumora& e = *engine;
    e.break1_space_value(20);
    e.break1_mark_value(1);
    e.break1_mark_unit(kUnitMinutes);
    e.break1_message("Time for a Micro Pause");
    e.break1_cancel = kFlagTrue;
    e.break2_space_value(3);
    e.break2_mark_value(10);
    e.break2_cancel = kFlagTrue;
    e.break2_message("Time for a Rest Break");
    e.break2_type(kRepeatingRestBreaks);
    e.break2_schedule("600,900");
    e.breaks_enabled(kFlagTrue);
    e.usage_threshold = 240;
    e.name_internet = "0";
  }
};

}  // namespace lumora::test
