#pragma once

// The world an engine under test lives in: a private application folder holding the built
// lme.lmt and hive files of its own, the simulated clock and keyboard, the machine's identity,
// shell and connectivity, the transfer helper (or a transport of the test's own), and the
// engine itself. Every fixture that needs an engine builds it on this world, and every test
// lets simulated time pass through its one loop, tick_until.
//
// Header-only, so only the test programs that include it link the engine.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/clsLumora.h"
#include "engine/engine_services.h"
#include "engine_folder.h"
#include "fake_clock.h"
#include "scripted_keys.h"
#include "usage_tables.h"

namespace lumora::test {

// How the world is made. A test names only what it changes:
//   TestWorld world{{.start = {2011, 2, 7, 10, 0, 0}, .command_line = "lumora fsbe55whxkc"}};
struct WorldOptions {
  LocalTime start{2011, 2, 7, 9, 0, 0};
  std::string command_line = "lumora";
  TopMostService* topmost = nullptr;
  // Answers in place of the machine's connectivity when given.
  const Connectivity* connectivity = nullptr;
  // How the web service is reached; the program's own transfer helper when null.
  HttpTransport* http = nullptr;
  // Full-screen programs and do-not-disturb; none when null.
  QuietSource* quiet = nullptr;
  // Calls and listed programs; none when null.
  CallQuietSource* calls = nullptr;
  // Attached to every engine the world makes.
  EngineListener* engine_listener = nullptr;
};

// A tick_until that runs this many simulated seconds (a week) is taken to be stuck.
inline constexpr long kTickLimit = 7L * 24 * 60 * 60;

// Whether the user types in the second shown by the clock.
using Typist = std::function<bool(const LocalTime&)>;
inline bool always_typing(const LocalTime&) { return true; }
inline bool never_typing(const LocalTime&) { return false; }

// A time on the clock's day.
inline LocalTime at(const FakeClock& clock, int hour, int minute, int second = 0) {
  LocalTime t = clock.now();
  t.hour = hour;
  t.minute = minute;
  t.second = second;
  return t;
}

class TestWorld {
 public:
  // What one simulated second does; it must move the clock on.
  using Second = std::function<void()>;

  explicit TestWorld(WorldOptions options = {})
      : folder("test-world"),
        clock(options.start),
        command_line(std::move(options.command_line)),
        topmost(options.topmost),
        connectivity(options.connectivity),
        http(options.http),
        quiet(options.quiet),
        calls(options.calls),
        engine_listener(options.engine_listener) {}
  TestWorld(const TestWorld&) = delete;
  TestWorld& operator=(const TestWorld&) = delete;

  // What an engine reads the world through, with the seams as they are set now; a given
  // clock stands between the engine and the world's own.
  EngineServices services(const Clock* read_through = nullptr) {
    EngineServices services{read_through ? *read_through : clock,
                            keys,
                            machine.identity,
                            machine.shell,
                            topmost,
                            connectivity ? *connectivity : machine.connectivity,
                            app_folder,
                            folder.hives(),
                            command_line,
                            http ? http : &machine.http};
    services.quiet = quiet;
    services.calls = calls;
    return services;
  }

  // A new engine at the clock's time, with the listener attached; the caller owns it.
  std::unique_ptr<clsLumora> new_engine() {
    auto made = std::make_unique<clsLumora>(services());
    if (engine_listener) made->set_listener(engine_listener);
    return made;
  }
  // Replaces the world's own engine with a new one (the old one shuts down first).
  clsLumora& make_engine() {
    engine.reset();
    engine = new_engine();
    return *engine;
  }

  // One heartbeat at the clock's current second, as the main window gives it: a letter is
  // tapped when the user types, the engine's own probe reads the keys, and the tick gets
  // its answer.
  void heartbeat(clsLumora& on, bool typing) {
    if (typing) keys.tap(kVkA);
    const bool used = on.oFunctions().f_inputcheck();
    keys.queries.clear();
    on.settings_tick(as_flag(used));
  }

  // The one loop of the tests: runs `second` until `reached` holds, each under a trace of
  // the simulated time it starts from. It fails, naming where the clock got to and what it
  // was waiting for, when a second leaves the clock where it was (or winds it back) or after
  // `limit` seconds. Answers whether `reached` came to hold.
  bool tick_until(const std::function<bool()>& reached, const std::string& waiting_for,
                  const Second& second, long limit = kTickLimit) {
    for (long ticks = 0; !reached(); ++ticks) {
      if (ticks == limit) {
        ADD_FAILURE() << "after " << limit << " simulated seconds the clock reads " << clock.text()
                      << ", still waiting for " << waiting_for;
        return false;
      }
      const LocalTime before = clock.now();
      {
        SCOPED_TRACE("simulated time " + clock.text() + ", waiting for " + waiting_for);
        second();
      }
      if (!(before < clock.now())) {
        ADD_FAILURE() << "a second left the clock at " << clock.text() << " (it read "
                      << text_of(before) << "), still waiting for " << waiting_for;
        return false;
      }
    }
    return true;
  }

  // Runs `second` until the clock reads `until` (nothing when it already does or is past it).
  bool tick_until(const LocalTime& until, const Second& second, long limit = kTickLimit) {
    return tick_until([&] { return !(clock.now() < until); }, "the clock to read " + text_of(until),
                      second, limit);
  }

  // Lets the seconds pass one at a time up to and including `until`, with a heartbeat of
  // `on` in each new second, typed in when the typist says so.
  bool tick_until(clsLumora& on, const LocalTime& until, const Typist& typist) {
    return tick_until(until, [&] {
      clock.advance(1);
      SCOPED_TRACE("heartbeat at " + clock.text());
      heartbeat(on, typist(clock.now()));
    });
  }

  // Every line the debug log stored, oldest first; empty when there is no log.
  std::vector<std::string> debug_lines() const { return debug_lines_if_any(live_database()); }
  std::filesystem::path live_database() const { return folder.live_database(); }

  EngineFolder folder;
  const std::filesystem::path root = folder.root();
  const std::filesystem::path app_folder = folder.app_folder();
  FakeClock clock;
  ScriptedKeySource keys;
  MachineServices machine;
  // The seams the next engine is given; a test may change them before it makes one.
  std::string command_line;
  TopMostService* topmost;
  const Connectivity* connectivity;
  HttpTransport* http;
  QuietSource* quiet;
  CallQuietSource* calls;
  EngineListener* engine_listener;
  // Last, so it shuts down before anything it reads goes.
  std::unique_ptr<clsLumora> engine;
};

}  // namespace lumora::test
