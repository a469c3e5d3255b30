// One save and one load of a value in a hive of about 40 values, the size of the settings
// and the day's pattern together. The hive lives in a fresh folder under $TMPDIR (or /tmp);
// point TMPDIR at the disk to measure, since a save waits for two fsyncs.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "persistence/clsRegistry.h"

namespace {

constexpr const char* kApp = "Quarnel\\Lumora";

// The hives in the benchmark's own folder, set by main.
lumora::HiveLocations g_hives;

void fill_hive() {
  lumora::clsRegistry registry(g_hives);
  for (int i = 0; i < 38; ++i) {
    registry.SaveStringSetting(lumora::HKEY_CURRENT_USER, kApp, "Configuration",
                               "setting_" + std::to_string(i), "value " + std::to_string(i));
  }
  registry.SaveStringSetting(lumora::HKEY_CURRENT_USER, kApp, "Statistics", "pattern_date",
                             "05022011");
  registry.SaveStringSetting(lumora::HKEY_CURRENT_USER, kApp, "Statistics", "pattern_value",
                             std::string(1440, 'X'));
}

void BM_SaveOneValue(benchmark::State& state) {
  lumora::clsRegistry registry(g_hives);
  long n = 0;
  for (auto _ : state) {
    // A new text each time, so every save really rewrites the file.
    registry.SaveStringSetting(lumora::HKEY_CURRENT_USER, kApp, "Statistics", "pattern_date",
                               std::to_string(n++));
  }
}
BENCHMARK(BM_SaveOneValue);

void BM_LoadOneValue(benchmark::State& state) {
  lumora::clsRegistry registry(g_hives);
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        registry.GetStringSetting(lumora::HKEY_CURRENT_USER, kApp, "Configuration", "setting_20"));
  }
}
BENCHMARK(BM_LoadOneValue);

// What the start asks of a user.reg of 1 MiB (the most a hive may be): the day's pattern and
// every setting read, then the settings saved back unchanged, as engine creation, the
// settings load and the load's save do. The file is touched first, so each round reads and
// parses it afresh as a new process would.
void BM_StartWithA1MiBHive(benchmark::State& state) {
  namespace fs = std::filesystem;
  const fs::path hive = g_hives.user.parent_path() / "big.reg";
  {
    std::string text =
        "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\SOFTWARE\\Other]\n";
    for (int i = 0; text.size() < (1u << 20) - 4096; ++i)
      text += "\"filler_" + std::to_string(i) + "\"=\"" + std::string(100, 'x') + "\"\n";
    text +=
        "\n[HKEY_CURRENT_USER\\SOFTWARE\\Quarnel\\Lumora\\Configuration]\n\"break1_space_value\"="
        "\"20\"\n";
    FILE* out = fopen(hive.c_str(), "w");
    fwrite(text.data(), 1, text.size(), out);
    fclose(out);
    state.counters["bytes"] = static_cast<double>(text.size());
  }
  lumora::clsRegistry registry({hive, g_hives.system});
  const char* names[] = {"break1_space_value", "break1_mark_value", "break1_mark_units",
                         "break1_message",     "break1_cancel",     "break1_postpone",
                         "break2_space_value", "break2_mark_value", "break2_cancel",
                         "break2_postpone",    "break2_message",    "break2_type",
                         "break2_schedule",    "breaks_enabled",    "usage_threshold"};
  const auto save_all = [&] {
    for (const char* name : names)
      registry.SaveStringSetting(lumora::HKEY_CURRENT_USER, kApp, "Configuration", name, "20");
  };
  save_all();  // so the saves in the rounds change nothing, as at an ordinary start
  for (auto _ : state) {
    utimensat(AT_FDCWD, hive.c_str(), nullptr, 0);
    benchmark::DoNotOptimize(
        registry.GetStringSetting(lumora::HKEY_CURRENT_USER, kApp, "Statistics", "pattern_date"));
    benchmark::DoNotOptimize(
        registry.GetStringSetting(lumora::HKEY_CURRENT_USER, kApp, "Statistics", "pattern_value"));
    for (const char* name : names)
      benchmark::DoNotOptimize(
          registry.GetStringSetting(lumora::HKEY_CURRENT_USER, kApp, "Configuration", name, "20"));
    save_all();
  }
}
BENCHMARK(BM_StartWithA1MiBHive)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  std::string folder = (fs::temp_directory_path() / "lumora-registry-bench-XXXXXX").string();
  if (!mkdtemp(folder.data())) return 1;
  g_hives = {fs::path(folder) / "user.reg", fs::path(folder) / "system.reg"};
  fill_hive();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  fs::remove_all(folder);
  return 0;
}
