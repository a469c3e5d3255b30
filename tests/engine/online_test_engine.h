#pragma once

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/clsLumora.h"
#include "engine_folder.h"
#include "engine_internals.h"
#include "http_recorder.h"
#include "online/transfer_process.h"

namespace lumora::test {

// One row of tbl_pattern as a test writes or reads it.
struct StoredDay {
  std::int64_t client = 0;
  std::string machine;
  std::string user;
  int year = 0;
  int month = 0;
  int day = 0;
  std::string pattern;
  std::int64_t usage_limit = 240;
  std::int64_t usage_first = 0;
  std::int64_t usage_last = 0;
  std::int64_t usage_total = 0;
  std::int64_t logon_total = 0;
  std::int64_t processed = 0;
  std::int64_t uploaded = 0;
};

// An engine on a real application folder and real hives, posting through the real transfer
// helper to a recording server on 127.0.0.1; only the clock is simulated.
class OnlineEngineTest : public ::testing::Test {
 protected:
  void TearDown() override { engine_.reset(); }

  std::filesystem::path app_folder() const { return folder_.app_folder(); }
  std::filesystem::path live_database() const { return folder_.live_database(); }

  // An engine with its settings loaded, the service addresses pointing at the test server
  // and the given client number.
  clsLumora& make_engine(const std::string& client, bool debug = false) {
    engine_.reset();
    EngineServices services = machine_.services(
        clock_, keys_, app_folder(), debug ? "lumora fsbe55whxkc" : "lumora", nullptr, &connectivity_);
    services.http = &transport_;
    engine_ = std::make_unique<clsLumora>(services);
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
    while (clock_.now() < until) tick_and_settle();
  }

  // Ticks on until the upload under way has taken the answers of all its days.
  void tick_until_uploaded() {
    for (int ticks = 0; engine_->web_upload_running(); ++ticks) {
      ASSERT_LT(ticks, 100) << "the upload never ended";
      tick_and_settle();
    }
  }

  void tick_and_settle(std::int16_t keyboard_usage = 0) {
    clock_.advance(1);
    SCOPED_TRACE(clock_.text());
    engine_->settings_tick(keyboard_usage);
    settle();
  }

  // Waits in real time for the answer of a send under way, without a tick.
  void settle() { clsLumoraInspector::wait_for_upload_answer(*engine_, std::chrono::seconds(30)); }

  void insert_day(const StoredDay& d) {
    SQLite::Database db(live_database(), SQLite::OPEN_READWRITE);
    SQLite::Statement insert(db,
                             "INSERT INTO tbl_pattern (client, machine, \"user\", dYear, dMonth, "
                             "dDay, pattern, usageLimit, processed, uploaded) "
                             "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    insert.bind(1, d.client);
    insert.bind(2, d.machine);
    insert.bind(3, d.user);
    insert.bind(4, d.year);
    insert.bind(5, d.month);
    insert.bind(6, d.day);
    insert.bind(7, d.pattern);
    insert.bind(8, d.usage_limit);
    insert.bind(9, d.processed);
    insert.bind(10, d.uploaded);
    insert.exec();
  }

  std::vector<StoredDay> stored_days() const {
    SQLite::Database db(live_database(), SQLite::OPEN_READONLY);
    SQLite::Statement query(db,
                            "SELECT client, machine, \"user\", dYear, dMonth, dDay, pattern, "
                            "usageLimit, usageFirst, usageLast, usageTotal, logonTotal, "
                            "processed, uploaded FROM tbl_pattern ORDER BY AutoID");
    std::vector<StoredDay> days;
    while (query.executeStep()) {
      StoredDay d;
      d.client = query.getColumn(0).getInt64();
      d.machine = query.getColumn(1).getString();
      d.user = query.getColumn(2).getString();
      d.year = query.getColumn(3).getInt();
      d.month = query.getColumn(4).getInt();
      d.day = query.getColumn(5).getInt();
      d.pattern = query.getColumn(6).getString();
      d.usage_limit = query.getColumn(7).getInt64();
      d.usage_first = query.getColumn(8).getInt64();
      d.usage_last = query.getColumn(9).getInt64();
      d.usage_total = query.getColumn(10).getInt64();
      d.logon_total = query.getColumn(11).getInt64();
      d.processed = query.getColumn(12).getInt64();
      d.uploaded = query.getColumn(13).getInt64();
      days.push_back(d);
    }
    return days;
  }

  StoredDay stored_day(const std::string& machine, int year, int month, int day) const {
    for (const StoredDay& d : stored_days()) {
      if (d.machine == machine && d.year == year && d.month == month && d.day == day) return d;
    }
    ADD_FAILURE() << "no row for " << machine << " " << year << "-" << month << "-" << day;
    return {};
  }

  // The lines of the debug log, oldest first.
  std::vector<std::string> debug_lines() const {
    SQLite::Database db(live_database(), SQLite::OPEN_READONLY);
    SQLite::Statement query(db, "SELECT debug_data FROM tbl_debug ORDER BY AutoID");
    std::vector<std::string> lines;
    while (query.executeStep()) lines.push_back(query.getColumn(0).getString());
    return lines;
  }

  EngineFolder folder_{"engine-online"};
  FakeClock clock_{{2011, 2, 5, 9, 0, 0}};
  ScriptedKeySource keys_;
  MachineServices machine_;
  FixedConnectivity connectivity_{true};
  TransferProcessTransport transport_{kTransferProgram};
  HttpRecorder server_;
  std::unique_ptr<clsLumora> engine_;
};

}  // namespace lumora::test
