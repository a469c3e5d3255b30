// The engine's costs: one tick in a steady second, the ticks that save to the registry and
// the database, settings_change, a schedule move and a whole day of 86,400 ticks. The
// stores are the real ones, in a private temporary folder.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "bench_folder.h"
#include "engine/clsLumora.h"
#include "fake_clock.h"

namespace {

namespace fs = std::filesystem;
using namespace lumora;

// A private application folder with the installed lme.lmt and hive files of its own.
class BenchWorld {
 public:
  BenchWorld() {
    root_ = bench::make_bench_folder("lumora-engine-bench");
    hives_ = bench::bench_hives(root_);
    engine = std::make_unique<clsLumora>(EngineServices{
        clock, keys, identity, shell, nullptr, connectivity, root_ / "app", hives_, "lumora"});
    engine->settings_load();
  }
  ~BenchWorld() {
    engine.reset();
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }

  // A typist at work: active except for half a minute in every fifth minute.
  static std::int16_t typing(const LocalTime& t) {
    return as_flag(t.hour >= 8 && t.hour < 17 && !(t.minute % 5 == 4 && t.second >= 30));
  }
  void tick() { engine->settings_tick(typing(clock.now())); }
  // Two hours of ticks, so the history is full.
  void warm_up() {
    for (int s = 0; s < 7200; ++s) {
      clock.advance(1);
      tick();
    }
  }

  test::FakeClock clock{{2011, 2, 7, 9, 0, 0}};
  NullKeyStateSource keys;
  SystemIdentity identity;
  XdgShell shell;
  SystemConnectivity connectivity;
  std::unique_ptr<clsLumora> engine;

 private:
  fs::path root_;
  HiveLocations hives_;
};

// A tick in a second that saves nothing: the tick of second 59 is left out of the timing
// (stepping over it would make the next minute's first tick save the minute it ended).
void BM_TickSteadySecond(benchmark::State& state) {
  BenchWorld world;
  world.warm_up();
  for (auto _ : state) {
    world.clock.advance(1);
    if (world.clock.now().second == 59) {
      state.PauseTiming();
      world.tick();
      world.clock.advance(1);
      state.ResumeTiming();
    }
    world.tick();
  }
}
BENCHMARK(BM_TickSteadySecond);

// A tick in second 59: the pattern goes to the registry.
void BM_TickSecond59(benchmark::State& state) {
  BenchWorld world;
  world.warm_up();
  LocalTime t = world.clock.now();
  for (auto _ : state) {
    t.minute = (t.minute + 1) % 59;  // never minute 59
    t.second = 59;
    world.clock.set(t);
    world.tick();
  }
}
BENCHMARK(BM_TickSecond59)->Unit(benchmark::kMillisecond);

// A tick at 59:59: the registry save and the database row.
void BM_TickHourEnd(benchmark::State& state) {
  BenchWorld world;
  world.warm_up();
  LocalTime t = world.clock.now();
  for (auto _ : state) {
    t.minute = 59;
    t.second = 59;
    world.clock.set(t);
    world.tick();
  }
}
BENCHMARK(BM_TickHourEnd)->Unit(benchmark::kMillisecond);

// The first tick after two hours nobody saw (a suspended laptop, a stopped process): the
// worst case, a history full of typing that all leaves it at once.
void BM_TickAfterTwoHourGap(benchmark::State& state) {
  BenchWorld world;
  for (auto _ : state) {
    state.PauseTiming();
    world.clock.set({2011, 2, 7, 9, 0, 0});  // the wall clock set back: no time passes
    world.warm_up();
    world.clock.advance(kHistorySeconds + 1);  // 11:00:00 to 13:00:01, 7200 seconds unseen
    state.ResumeTiming();
    world.tick();
  }
}
BENCHMARK(BM_TickAfterTwoHourGap)->Iterations(200)->Unit(benchmark::kMicrosecond);

// The recalculation and the rebuild of the day's table, for both kinds of Rest Breaks.
void BM_SettingsChange(benchmark::State& state) {
  BenchWorld world;
  world.clock.advance(120);  // past the first minute, as after a configuration save
  world.engine->break2_type(static_cast<std::int32_t>(state.range(0)));
  for (auto _ : state) world.engine->settings_change();
}
BENCHMARK(BM_SettingsChange)
    ->Arg(kRepeatingRestBreaks)
    ->Arg(kFixedRestBreaks)
    ->Unit(benchmark::kMicrosecond);

// The break window's report of a 5-minute break: the rest of the table moves later.
void BM_ScheduleInsert(benchmark::State& state) {
  BenchWorld world;
  for (auto _ : state) world.engine->schedule_insert(600, 5);
}
BENCHMARK(BM_ScheduleInsert)->Unit(benchmark::kMicrosecond);

// A whole day: 86,400 ticks including 1,440 registry saves, 24 database saves and the day
// change at midnight.
void BM_WholeDay(benchmark::State& state) {
  BenchWorld world;
  world.clock.set({2011, 2, 7, 0, 0, 0});
  for (auto _ : state) {
    for (int s = 0; s < 86400; ++s) {
      world.clock.advance(1);
      world.tick();
    }
  }
  state.SetItemsProcessed(state.iterations() * 86400);
}
BENCHMARK(BM_WholeDay)->Unit(benchmark::kMillisecond);

}  // namespace
