// One keyboard probe, f_inputcheck (every key it asks about, none pressed, as a quiet second
// costs) against the X11 source, with nothing waiting and with a burst of 100 key events
// waiting on the connection; and against the evdev source reading four pipes that carry
// recorded input events. Run under an X server: xvfb-run -a build/bench/input_bench
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <linux/input.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/key_state_evdev.h"
#include "platform/key_state_x11.h"
#include "util/clsFunctions.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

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

// Four event nodes (a keyboard, a mouse, a touchpad and a second keyboard, as a laptop with
// an external keyboard has) as pipes in a folder of their own; the benchmark holds their
// writing ends.
class EvdevPipes {
 public:
  EvdevPipes() {
    char pattern[] = "/tmp/lumora-evdev-bench-XXXXXX";
    folder_ = ::mkdtemp(pattern);
    for (int i = 0; i < 4; ++i) {
      const std::string node = folder_ + "/event" + std::to_string(i);
      ::mkfifo(node.c_str(), 0600);
      writers_.push_back(::open(node.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC));
    }
  }
  ~EvdevPipes() {
    for (const int fd : writers_) ::close(fd);
    std::filesystem::remove_all(folder_);
  }
  const std::string& folder() const { return folder_; }
  void send(int device, unsigned short type, unsigned short code, int value) {
    input_event event{};
    event.type = type;
    event.code = code;
    event.value = value;
    if (::write(writers_[static_cast<std::size_t>(device)], &event, sizeof event) < 0) std::abort();
  }

 private:
  std::string folder_;
  std::vector<int> writers_;
};

lumora::EvdevDeviceFacts every_pipe_is_a_keyboard(int) {
  return {.wanted = true, .numlock = false};
}

void BM_EvdevProbeNothingPending(benchmark::State& state) {
  EvdevPipes pipes;
  lumora::EvdevKeyStateSource source(pipes.folder(), every_pipe_is_a_keyboard);
  for (auto _ : state) benchmark::DoNotOptimize(probe(source));
}
BENCHMARK(BM_EvdevProbeNothingPending);

// 100 records (50 taps of Shift with their frames' ends) waiting on the keyboard's pipe.
void BM_EvdevProbeWithBurstOf100Events(benchmark::State& state) {
  EvdevPipes pipes;
  lumora::EvdevKeyStateSource source(pipes.folder(), every_pipe_is_a_keyboard);
  for (auto _ : state) {
    state.PauseTiming();
    for (int i = 0; i < 25; ++i) {
      pipes.send(0, EV_KEY, KEY_LEFTSHIFT, 1);
      pipes.send(0, EV_SYN, SYN_REPORT, 0);
      pipes.send(0, EV_KEY, KEY_LEFTSHIFT, 0);
      pipes.send(0, EV_SYN, SYN_REPORT, 0);
    }
    state.ResumeTiming();
    benchmark::DoNotOptimize(probe(source));
  }
}
BENCHMARK(BM_EvdevProbeWithBurstOf100Events);

// One idle stretch's overhead on the source: arm, one wake taken (a Shift tap, which the
// probe ignores, so the take reads it and says no), disarm.
void BM_X11ArmTakeDisarm(benchmark::State& state) {
  auto source = open_source(state);
  if (!source) return;
  Display* generator = XOpenDisplay(nullptr);
  const KeyCode shift = XKeysymToKeycode(generator, XK_Shift_L);
  for (auto _ : state) {
    state.PauseTiming();
    const std::size_t before = source->events_handled();
    state.ResumeTiming();
    const std::vector<int> descriptors = source->arm_input_wake();
    state.PauseTiming();
    XTestFakeKeyEvent(generator, shift, True, CurrentTime);
    XTestFakeKeyEvent(generator, shift, False, CurrentTime);
    XSync(generator, False);
    state.ResumeTiming();
    benchmark::DoNotOptimize(source->take_input_wake());
    source->disarm_input_wake();
    state.PauseTiming();
    if (descriptors.empty() || source->events_handled() - before != 2) {
      state.SkipWithError("the taps had not arrived before the take");
      break;
    }
    state.ResumeTiming();
  }
  XCloseDisplay(generator);
}
BENCHMARK(BM_X11ArmTakeDisarm);

void BM_EvdevArmTakeDisarm(benchmark::State& state) {
  EvdevPipes pipes;
  lumora::EvdevKeyStateSource source(pipes.folder(), every_pipe_is_a_keyboard);
  for (auto _ : state) {
    // The four writes stay in the timing: pausing it would cost more than they do.
    const std::vector<int> descriptors = source.arm_input_wake();
    pipes.send(0, EV_KEY, KEY_LEFTSHIFT, 1);
    pipes.send(0, EV_SYN, SYN_REPORT, 0);
    pipes.send(0, EV_KEY, KEY_LEFTSHIFT, 0);
    pipes.send(0, EV_SYN, SYN_REPORT, 0);
    benchmark::DoNotOptimize(source.take_input_wake());
    source.disarm_input_wake();
    benchmark::DoNotOptimize(descriptors.data());
  }
}
BENCHMARK(BM_EvdevArmTakeDisarm);

}  // namespace
