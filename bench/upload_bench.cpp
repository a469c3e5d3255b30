// The heartbeat while an upload is under way. Each beat is one engine tick on a simulated
// clock, timed on the wall clock; the exchanges are real runs of the transfer helper against
// real servers on 127.0.0.1, and the stores are the real ones in a private folder.
#include <SQLiteCpp/SQLiteCpp.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

#include "bench_folder.h"
#include "engine/clsLumora.h"
#include "fake_clock.h"
#include "http_recorder.h"
#include "online/transfer_process.h"
#include "scripted_keys.h"

namespace {

namespace fs = std::filesystem;
using namespace lumora;
using WallClock = std::chrono::steady_clock;

// An engine of client 73 (an upload every odd minute) with two past days still to send.
class UploadWorld {
 public:
  explicit UploadWorld(const std::string& upload_address) {
    root_ = bench::make_bench_folder("lumora-upload-bench");
    hives_ = bench::bench_hives(root_);
    engine = std::make_unique<clsLumora>(EngineServices{clock, keys, identity, shell, nullptr,
                                                        connectivity, root_ / "app", hives_,
                                                        "lumora", &http});
    engine->settings_load();
    engine->name_internet = "73";
    engine->web_URL_upload = upload_address;
    insert_past_day(3);
    insert_past_day(4);
  }
  ~UploadWorld() {
    engine.reset();
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }

  // One beat with typing; its wall time.
  WallClock::duration beat() {
    clock.advance(1);
    const auto start = WallClock::now();
    engine->settings_tick(1);
    return WallClock::now() - start;
  }

  // Beats without timing them until the first upload has started; answers false after an
  // hour without one (client 73 starts one every odd minute) rather than beating forever.
  bool beat_until_uploading() {
    for (int beats = 0; !engine->web_upload_running(); ++beats) {
      if (beats == 3600) return false;
      beat();
    }
    return true;
  }

  test::FakeClock clock{{2011, 2, 5, 9, 0, 0}};
  test::ScriptedKeySource keys;
  SystemIdentity identity;
  XdgShell shell;
  test::FixedConnectivity connectivity{true};
  TransferProcessTransport http{fs::path(LUMORA_BENCH_BIN_DIR) / "lumora-transfer"};
  std::unique_ptr<clsLumora> engine;

 private:
  void insert_past_day(int day) {
    SQLite::Database db((root_ / "app" / "lme.lml").string(), SQLite::OPEN_READWRITE);
    SQLite::Statement insert(
        db,
        "INSERT INTO tbl_pattern (client, machine, \"user\", dYear, dMonth, dDay, "
        "pattern, usageLimit) VALUES (73, 'desk7', ?, 2011, 2, ?, ?, 240)");
    insert.bind(1, engine->name_logon);
    insert.bind(2, day);
    insert.bind(3, std::string(480, 'X') + std::string(540, 'A') + std::string(420, 'X'));
    insert.exec();
  }

  fs::path root_;
  HiveLocations hives_;
};

double microseconds(WallClock::duration d) {
  return std::chrono::duration<double, std::micro>(d).count();
}

// The worst beat of a run, of those at second 59 (the pattern's save) and of the others.
struct WorstBeats {
  WallClock::duration saving{};
  WallClock::duration other{};
  void add(const UploadWorld& world, WallClock::duration took) {
    auto& worst = world.clock.now().second == 59 ? saving : other;
    worst = std::max(worst, took);
  }
  void report(benchmark::State& state) const {
    state.counters["worst_us"] = microseconds(std::max(saving, other));
    state.counters["worst_s59_us"] = microseconds(saving);
    state.counters["worst_other_us"] = microseconds(other);
  }
};

// Every beat, the savings at second 59 and the upload moments included, while the service
// answers one byte a second: the first answer never comes within the run.
void BM_BeatWhileTheAnswerTrickles(benchmark::State& state) {
  test::TricklingServer slow(test::dodata_response("done_1"), std::chrono::seconds(1));
  UploadWorld world(slow.url("/upload"));
  if (!world.beat_until_uploading()) {
    state.SkipWithError("no upload started within an hour of beats");
    return;
  }
  WorstBeats worst;
  for (auto _ : state) {
    const auto took = world.beat();
    worst.add(world, took);
    state.SetIterationTime(std::chrono::duration<double>(took).count());
  }
  if (!world.engine->web_upload_running()) state.SkipWithError("the upload ended during the run");
  worst.report(state);
}
BENCHMARK(BM_BeatWhileTheAnswerTrickles)
    ->UseManualTime()
    ->Iterations(3600)
    ->Unit(benchmark::kMicrosecond);

// Whole uploads to a service that answers at once: the beat that prepares the days and starts
// the first helper, and the beats that take an answer, mark the day and start the next. The
// wall time between beats (untimed) lets each answer arrive, as the second between two real
// beats does.
void BM_BeatsOfAQuickUpload(benchmark::State& state) {
  test::HttpRecorder server;
  server.reply_with({200, "text/xml", test::dodata_response("-1")});  // never accepted: sent again
  UploadWorld world(server.url("/upload"));
  WorstBeats worst;
  WallClock::duration worst_starting{};
  for (auto _ : state) {
    const bool was_uploading = world.engine->web_upload_running();
    const auto took = world.beat();
    worst.add(world, took);
    if (!was_uploading && world.engine->web_upload_running())
      worst_starting = std::max(worst_starting, took);
    state.SetIterationTime(std::chrono::duration<double>(took).count());
    if (world.engine->web_upload_running())
      std::this_thread::sleep_for(std::chrono::milliseconds(30));
  }
  worst.report(state);
  state.counters["worst_start_us"] = microseconds(worst_starting);
  state.counters["sends"] = static_cast<double>(server.requests().size());
}
BENCHMARK(BM_BeatsOfAQuickUpload)->UseManualTime()->Iterations(3600)->Unit(benchmark::kMicrosecond);

}  // namespace
