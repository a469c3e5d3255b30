// One keyboard probe, f_inputcheck, against each backend of the desktop's idle time, each on
// a private bus or socket the benchmark starts: real headless mutter (GNOME's idle monitor),
// the screen saver's interface on a stand-in service, and ext-idle-notify-v1 on real KWin
// and on the stand-in compositor. Nobody types, so every probe asks all its keys.
//   build/bench/idle_bench
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <sstream>

#include "idle_desktop.h"
#include "platform/idle_ext_notify.h"
#include "platform/idle_mutter.h"
#include "platform/idle_screensaver.h"
#include "platform/key_state_idle.h"
#include "util/clsFunctions.h"

namespace {

using namespace lumora;

bool probe(KeyStateSource& keys) {
  FunctionServices services;
  services.keys = &keys;
  return clsFunctions(services).f_inputcheck();
}

IdleBackendKind mutter_kind(const std::string& bus) {
  return {"bench", [bus](IdlePatience patience) {
            return std::make_unique<MutterIdleBackend>(bus, patience);
          }};
}
IdleBackendKind screensaver_kind(const std::string& bus) {
  return {"bench", [bus](IdlePatience patience) {
            return std::make_unique<ScreenSaverIdleBackend>(bus, patience);
          }};
}
IdleBackendKind notify_kind(const std::string& display) {
  return {"bench",
          [display](IdlePatience) { return std::make_unique<ExtIdleNotifyBackend>(display); }};
}

void run_probes(benchmark::State& state, IdleBackendKind kind) {
  std::ostringstream log;
  std::unique_ptr<IdleKeyStateSource> source;
  try {
    source =
        std::make_unique<IdleKeyStateSource>(std::vector<IdleBackendKind>{std::move(kind)}, log);
  } catch (const std::exception& error) {
    state.SkipWithError(error.what());
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(probe(*source));
  if (!source->interruption().empty()) state.SkipWithError(source->interruption().c_str());
}

void BM_IdleProbeMutter(benchmark::State& state) {
  std::unique_ptr<test::MutterSession> mutter;
  try {
    mutter = std::make_unique<test::MutterSession>();
  } catch (const std::exception& error) {
    state.SkipWithError(error.what());
    return;
  }
  run_probes(state, mutter_kind(mutter->bus_address()));
}
BENCHMARK(BM_IdleProbeMutter)->Unit(benchmark::kMicrosecond);

void BM_IdleProbeScreenSaverStandIn(benchmark::State& state) {
  test::PrivateBus bus;
  test::IdleServiceStandIn saver(bus.address(), test::IdleServiceStandIn::kScreenSaver);
  run_probes(state, screensaver_kind(bus.address()));
}
BENCHMARK(BM_IdleProbeScreenSaverStandIn)->Unit(benchmark::kMicrosecond);

void BM_IdleProbeExtIdleNotifyKWin(benchmark::State& state) {
  std::unique_ptr<test::KwinSession> kwin;
  try {
    kwin = std::make_unique<test::KwinSession>();
  } catch (const std::exception& error) {
    state.SkipWithError(error.what());
    return;
  }
  run_probes(state, notify_kind(kwin->wayland_display()));
}
BENCHMARK(BM_IdleProbeExtIdleNotifyKWin)->Unit(benchmark::kMicrosecond);

void BM_IdleProbeExtIdleNotifyStandIn(benchmark::State& state) {
  // The stand-in's socket goes into XDG_RUNTIME_DIR, as a compositor's does.
  if (std::getenv("XDG_RUNTIME_DIR") == nullptr) {
    char folder[] = "/tmp/lumora-bench-runtime-XXXXXX";
    if (::mkdtemp(folder) == nullptr) {
      state.SkipWithError("no XDG_RUNTIME_DIR");
      return;
    }
    ::setenv("XDG_RUNTIME_DIR", folder, 1);
  }
  test::IdleNotifyStandIn compositor;
  run_probes(state, notify_kind(compositor.wayland_display()));
}
BENCHMARK(BM_IdleProbeExtIdleNotifyStandIn)->Unit(benchmark::kMicrosecond);

}  // namespace
