// One keyboard probe, f_inputcheck (every key it asks about, none pressed, as a quiet second
// costs) against the X11 source, with nothing waiting and with a burst of 100 key events
// waiting on the connection. Run under an X server: xvfb-run -a build/bench/input_bench
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>

#include "platform/key_state_x11.h"
#include "util/clsFunctions.h"

namespace {

using lumora::KeyStateSource;

bool probe(KeyStateSource& keys) {
  lumora::FunctionServices services;
  services.keys = &keys;
  return lumora::clsFunctions(services).f_inputcheck();
}

std::unique_ptr<lumora::X11KeyStateSource> open_source(benchmark::State& state) {
  try {
    return std::make_unique<lumora::X11KeyStateSource>();
  } catch (const std::exception& error) {
    state.SkipWithError(error.what());
    return nullptr;
  }
}

void BM_ProbeNothingPending(benchmark::State& state) {
  auto source = open_source(state);
  if (!source) return;
  for (auto _ : state) {
    // Probes a second apart each look at the socket; back-to-back probes would share one look.
    state.PauseTiming();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    state.ResumeTiming();
    benchmark::DoNotOptimize(probe(*source));
  }
}
BENCHMARK(BM_ProbeNothingPending);

// 100 raw events (50 taps of Shift, a key the probe ignores, so the whole probe runs and
// every event is decoded), sent through XTest from a second connection. The generator's
// round trip returns after the server has written the events to the source's socket.
void BM_ProbeWithBurstOf100Events(benchmark::State& state) {
  auto source = open_source(state);
  if (!source) return;
  Display* generator = XOpenDisplay(nullptr);
  const KeyCode shift = XKeysymToKeycode(generator, XK_Shift_L);
  for (auto _ : state) {
    state.PauseTiming();
    const std::size_t before = source->events_seen();
    for (int i = 0; i < 50; ++i) {
      XTestFakeKeyEvent(generator, shift, True, CurrentTime);
      XTestFakeKeyEvent(generator, shift, False, CurrentTime);
    }
    XSync(generator, False);
    state.ResumeTiming();
    benchmark::DoNotOptimize(probe(*source));
    state.PauseTiming();
    if (source->events_handled() - before != 100) {
      state.SkipWithError("the burst had not all arrived before the probe");
      break;
    }
    state.ResumeTiming();
  }
  XCloseDisplay(generator);
}
BENCHMARK(BM_ProbeWithBurstOf100Events);

}  // namespace
