#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/clsLumora.h"
#include "engine_internals.h"
#include "http_recorder.h"
#include "test_world.h"
#include "usage_tables.h"

namespace lumora::test {

// The shared world on a Saturday morning, its engine posting through the real transfer helper
// to a recording server on 127.0.0.1; only the clock is simulated.
class OnlineEngineTest : public ::testing::Test {
 protected:
  void TearDown() override { engine_.reset(); }

  std::filesystem::path app_folder() const { return world_.app_folder; }
  std::filesystem::path live_database() const { return world_.live_database(); }

  // An engine with its settings loaded, the service addresses pointing at the test server
  // and the given client number.
  clsLumora& make_engine(const std::string& client, bool debug = false) {
    world_.command_line = debug ? "lumora fsbe55whxkc" : "lumora";
    world_.make_engine();
    engine_->settings_load();
    engine_->web_URL_upload = server_.url("/upload");
    engine_->web_URL_register = server_.url("/register");
    engine_->name_internet = client;
    return *engine_;
  }

  // Ticks the engine once a second until the clock reads the given time (that tick included).
  // After each tick it waits in real time for a send the tick started, so that on the fast
  // simulated clock every answer is taken by the very next tick.
  void tick_until(const LocalTime& until) {
    world_.tick_until(until, [&] { tick_and_settle(); });
  }

  // Ticks on until the upload under way has taken the answers of all its days.
  void tick_until_uploaded() {
    world_.tick_until([&] { return !engine_->web_upload_running(); }, "the upload under way to end",
                      [&] { tick_and_settle(); }, 100);
  }

  void tick_and_settle(std::int16_t keyboard_usage = 0) {
    clock_.advance(1);
    SCOPED_TRACE(clock_.text());
    engine_->settings_tick(keyboard_usage);
    settle();
  }

  // Waits in real time for the answer of a send under way, without a tick.
  void settle() { clsLumoraInspector::wait_for_upload_answer(*engine_, std::chrono::seconds(30)); }

  void insert_day(const PatternRow& d) { insert_stored_day(live_database(), d); }

  std::vector<PatternRow> stored_days() const { return test::stored_days(live_database()); }

  PatternRow stored_day(const std::string& machine, int year, int month, int day) const {
    for (const PatternRow& d : stored_days()) {
      if (d.machine == machine && d.year == year && d.month == month && d.day == day) return d;
    }
    ADD_FAILURE() << "no row for " << machine << " " << year << "-" << month << "-" << day;
    return {};
  }

  // The lines of the debug log, oldest first.
  std::vector<std::string> debug_lines() const { return test::debug_lines(live_database()); }

  FixedConnectivity connectivity_{true};
  HttpRecorder server_;
  // After the services it points at, so its engine goes first.
  TestWorld world_{{.start = {2011, 2, 5, 9, 0, 0}, .connectivity = &connectivity_}};
  FakeClock& clock_ = world_.clock;
  std::unique_ptr<clsLumora>& engine_ = world_.engine;
};

}  // namespace lumora::test
