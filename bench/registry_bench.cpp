// One save and one load of a value in a hive of about 40 values, the size of the settings
// and the day's pattern together. The hive lives in a fresh folder under $TMPDIR (or /tmp);
// point TMPDIR at the disk to measure, since a save waits for two fsyncs.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "persistence/clsRegistry.h"

namespace {

constexpr const char* kApp = "Quarnel\\Lumora";

void fill_hive() {
  lumora::clsRegistry registry;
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
  lumora::clsRegistry registry;
  long n = 0;
  for (auto _ : state) {
    // A new text each time, so every save really rewrites the file.
    registry.SaveStringSetting(lumora::HKEY_CURRENT_USER, kApp, "Statistics", "pattern_date",
                               std::to_string(n++));
  }
}
BENCHMARK(BM_SaveOneValue);

void BM_LoadOneValue(benchmark::State& state) {
  lumora::clsRegistry registry;
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        registry.GetStringSetting(lumora::HKEY_CURRENT_USER, kApp, "Configuration", "setting_20"));
  }
}
BENCHMARK(BM_LoadOneValue);

}  // namespace

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  std::string folder = (fs::temp_directory_path() / "lumora-registry-bench-XXXXXX").string();
  if (!mkdtemp(folder.data())) return 1;
  setenv("LUMORA_USER_HIVE", (fs::path(folder) / "user.reg").c_str(), 1);
  fill_hive();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  fs::remove_all(folder);
  return 0;
}
