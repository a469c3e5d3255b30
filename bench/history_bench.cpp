// The History window opened over 365 stored days (reading, the series, laying out and the
// first paint), its parts alone, and the export of the same 365 rows, on a real lme.lml in a
// private temporary folder. Offscreen unless a display is asked for.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPixmap>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>

#include "app/history_export.h"
#include "app/history_view.h"
#include "persistence/usage_csv.h"
#include "usage_year.h"

namespace {

namespace fs = std::filesystem;
using namespace lumora;

class BenchYear {
 public:
  BenchYear() {
    std::string pattern = (fs::temp_directory_path() / "lumora-history-bench.XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a bench folder");
    root_ = pattern;
    year_.days = 366;  // 365 stored days before today
    test::write_usage_year(database(), year_);
    live_.date = year_.today;
    live_.pattern = year_.pattern_at(1);
    live_.limit_minutes = year_.limit_minutes;
  }
  ~BenchYear() {
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }

  fs::path database() const { return root_ / "lme.lml"; }
  fs::path root() const { return root_; }
  const test::UsageYear& year() const { return year_; }
  const LiveDay& live() const { return live_; }

  HistoryView::Source source() const {
    return {database(), year_.machine, year_.user, [this] { return live_; }};
  }

 private:
  fs::path root_;
  test::UsageYear year_;
  LiveDay live_;
};

BenchYear& bench_year() {
  static BenchYear year;
  return year;
}

// The skipped-row line of the generated year, kept out of the output.
struct QuietErrors {
  QuietErrors() : saved(std::cerr.rdbuf(sink.rdbuf())) {}
  ~QuietErrors() { std::cerr.rdbuf(saved); }
  std::ostringstream sink;
  std::streambuf* saved;
};

// Makes, fills, lays out and paints the window of the last 365 days, then hides it.
void open_year_window(BenchYear& year) {
  HistoryView view(year.source());
  view.resize(720, 600);
  view.set_day_count(365);
  view.show();
  const QPixmap picture = view.grab();
  benchmark::DoNotOptimize(picture.cacheKey());
  view.hide();
}

// The first window of the process: also pays for the fonts and styles the program's first
// window would load (the main window has usually paid for them already).
void BM_OpenHistoryViewYearFirstInProcess(benchmark::State& state) {
  BenchYear& year = bench_year();
  QuietErrors quiet;
  for (auto _ : state) open_year_window(year);
}
BENCHMARK(BM_OpenHistoryViewYearFirstInProcess)->Iterations(1)->Unit(benchmark::kMillisecond);

// From nothing to a painted window of the last 365 days: what the user waits for.
void BM_OpenHistoryViewYear(benchmark::State& state) {
  BenchYear& year = bench_year();
  QuietErrors quiet;
  for (auto _ : state) open_year_window(year);
}
BENCHMARK(BM_OpenHistoryViewYear)->Unit(benchmark::kMillisecond);

// The parts: reading the year's rows through the read-only connection...
void BM_ReadYearOfRows(benchmark::State& state) {
  BenchYear& year = bench_year();
  for (auto _ : state) {
    UsageHistoryReader reader(year.database());
    const auto rows = reader.days_of(year.year().machine, year.year().user, year.year().day_at(364),
                                     year.year().today);
    benchmark::DoNotOptimize(rows.size());
  }
}
BENCHMARK(BM_ReadYearOfRows)->Unit(benchmark::kMillisecond);

// ...the series of bars and heat-map cells from them...
void BM_BuildYearSeries(benchmark::State& state) {
  BenchYear& year = bench_year();
  UsageHistoryReader reader(year.database());
  const auto rows = reader.days_of(year.year().machine, year.year().user, year.year().day_at(364),
                                   year.year().today);
  for (auto _ : state) {
    const HistorySeries series = build_history_series(rows, year.live(), 365);
    benchmark::DoNotOptimize(series.days.size());
  }
}
BENCHMARK(BM_BuildYearSeries)->Unit(benchmark::kMicrosecond);

// ...and one repaint of the open window (the minute refresh while it is shown).
void BM_RepaintHistoryViewYear(benchmark::State& state) {
  BenchYear& year = bench_year();
  QuietErrors quiet;
  HistoryView view(year.source());
  view.resize(720, 600);
  view.set_day_count(365);
  view.show();
  for (auto _ : state) {
    view.refresh_live();
    const QPixmap picture = view.grab();
    benchmark::DoNotOptimize(picture.cacheKey());
  }
}
BENCHMARK(BM_RepaintHistoryViewYear)->Unit(benchmark::kMillisecond);

// The export of the 365 rows: to memory, and to a file on the disk (written beside and
// renamed, with its fsync).
void BM_ExportYearToMemory(benchmark::State& state) {
  BenchYear& year = bench_year();
  for (auto _ : state) {
    UsageHistoryReader reader(year.database());
    std::ostringstream out;
    std::ostringstream errors;
    benchmark::DoNotOptimize(write_usage_csv(reader, out, errors));
  }
}
BENCHMARK(BM_ExportYearToMemory)->Unit(benchmark::kMillisecond);

void BM_ExportYearToFile(benchmark::State& state) {
  BenchYear& year = bench_year();
  const fs::path target = year.root() / "export.csv";
  for (auto _ : state) {
    std::ostringstream errors;
    benchmark::DoNotOptimize(export_usage_csv_file(year.database(), target, errors));
  }
}
BENCHMARK(BM_ExportYearToFile)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
