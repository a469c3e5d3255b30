// One break moment's question to every source that may hold a break: the focused window's
// full screen (a private Xvfb), do-not-disturb (the notification server and the portal
// standing in on a private session bus), and the call sources: the microphone on a real
// PulseAudio server, the camera and three listed programs in the machine's /proc, and the
// idle inhibitors of logind's stand-in on a private system bus and of GNOME's and KDE's on
// the session bus. Nothing holds, so every source is asked every time.
//   build/bench/quiet_bench
#include <benchmark/benchmark.h>
#include <signal.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "desktop_process.h"
#include "desktop_quiet_standin.h"
#include "idle_desktop.h"
#include "platform/quiet_calls.h"
#include "platform/quiet_do_not_disturb.h"
#include "platform/quiet_fullscreen_x11.h"
#include "pulse_server.h"
#include "session_inhibit_standin.h"
#include "xvfb_server.h"

namespace {

using namespace lumora;
namespace fs = std::filesystem;

const std::vector<std::string> kListed = {"zoom", "obs", "teams"};

fs::path bench_folder() {
  const fs::path folder =
      fs::temp_directory_path() / ("lumora-quiet-bench-" + std::to_string(getpid()));
  fs::create_directories(folder);
  return folder;
}

// The desktop and the services of a break moment where every one answers "not now".
struct AnsweringDesktop {
  fs::path folder = bench_folder();
  test::XvfbServer x;
  test::PulseServer pulse{folder / "pulse"};
  test::PrivateBus session;
  test::PrivateBus system;
  test::DesktopStandIn desktop{session.address(), {.notifications = true, .portal = true}};
  test::SessionInhibitStandIn keepers{session.address(), {.gnome = true, .kde = true}};
  pid_t logind = -1;

  AnsweringDesktop() {
    std::ofstream(folder / "inhibitors") << "";
    logind = test::spawn({LUMORA_LOGIN1_STANDIN},
                         {"DBUS_SYSTEM_BUS_ADDRESS=" + system.address(),
                          "LOGIN1_STANDIN_INHIBITORS=" + (folder / "inhibitors").string()},
                         folder / "logind.log");
    test::wait_until([&] {
      std::ifstream log(folder / "logind.log");
      std::string line;
      return std::getline(log, line) && line == "ready";
    });
  }
  ~AnsweringDesktop() {
    kill(logind, SIGTERM);
    waitpid(logind, nullptr, 0);
    std::error_code ignored;
    fs::remove_all(folder, ignored);
  }
  std::string sound_server() const {
    for (const std::string& variable : pulse.client_environment())
      if (variable.starts_with("PULSE_SERVER=")) return variable.substr(13);
    return {};
  }
};

void BM_BreakMomentEveryServiceAnswering(benchmark::State& state) {
  AnsweringDesktop desk;
  if (!desk.pulse.running()) {
    state.SkipWithError(desk.pulse.reason().c_str());
    return;
  }
  X11FullScreenQuiet full_screen(nullptr, desk.x.display());
  DoNotDisturbQuiet do_not_disturb(desk.session.address());
  AnyQuietSource desktop({&full_screen, &do_not_disturb});
  CallQuiet calls({.sound_server = desk.sound_server(),
                   .system_bus = desk.system.address(),
                   .session_bus = desk.session.address()});
  for (auto _ : state) {
    std::string reason = desktop.quiet_reason();
    if (reason.empty()) reason = calls.call_reason(kListed);
    benchmark::DoNotOptimize(reason);
    if (!reason.empty()) state.SkipWithError(reason.c_str());
  }
}
BENCHMARK(BM_BreakMomentEveryServiceAnswering)->Unit(benchmark::kMillisecond);

// The call sources alone, one at a time, on the same desktop.
void BM_CallSourceAnswering(benchmark::State& state) {
  AnsweringDesktop desk;
  if (!desk.pulse.running()) {
    state.SkipWithError(desk.pulse.reason().c_str());
    return;
  }
  MicrophoneQuiet microphone(desk.sound_server());
  CameraQuiet camera;
  IdleInhibitorQuiet inhibitors(desk.system.address(), desk.session.address());
  ListedProgramsQuiet programs;
  for (auto _ : state) {
    switch (state.range(0)) {
      case 0:
        benchmark::DoNotOptimize(microphone.quiet_reason());
        break;
      case 1:
        benchmark::DoNotOptimize(camera.quiet_reason());
        break;
      case 2:
        benchmark::DoNotOptimize(inhibitors.quiet_reason());
        break;
      default:
        benchmark::DoNotOptimize(programs.quiet_reason(kListed));
        break;
    }
  }
  static const char* const kNames[] = {"microphone", "camera", "inhibitors", "programs"};
  state.SetLabel(kNames[state.range(0)]);
}
BENCHMARK(BM_CallSourceAnswering)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

// The two looks through /proc alone: the listed programs, and the camera on a machine that
// has a video device (a /dev of the benchmark's own saying so), so every process's open
// files are read. Run as root, every process of the machine is the user's own.
void BM_ProcessTreeLook(benchmark::State& state) {
  const fs::path folder = bench_folder();
  fs::create_directories(folder / "dev");
  std::ofstream(folder / "dev" / "video0") << "";
  CameraQuiet camera("/proc", getuid(), folder / "dev");
  ListedProgramsQuiet programs;
  for (auto _ : state) {
    if (state.range(0) == 0) {
      benchmark::DoNotOptimize(camera.quiet_reason());
    } else {
      benchmark::DoNotOptimize(programs.quiet_reason(kListed));
    }
  }
  state.SetLabel(state.range(0) == 0 ? "camera, a video device present" : "programs");
  std::error_code ignored;
  fs::remove_all(folder, ignored);
}
BENCHMARK(BM_ProcessTreeLook)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);

// A desktop with none of the services: no sound server and no buses, only /proc to read.
void BM_BreakMomentNoServices(benchmark::State& state) {
  const fs::path folder = bench_folder();
  CallQuiet calls({.sound_server = "unix:" + (folder / "no-sound-server").string(),
                   .system_bus = "unix:path=" + (folder / "no-system-bus").string(),
                   .session_bus = "unix:path=" + (folder / "no-session-bus").string()});
  DoNotDisturbQuiet do_not_disturb("unix:path=" + (folder / "no-session-bus").string());
  for (auto _ : state) {
    std::string reason = do_not_disturb.quiet_reason();
    if (reason.empty()) reason = calls.call_reason(kListed);
    benchmark::DoNotOptimize(reason);
  }
  std::error_code ignored;
  fs::remove_all(folder, ignored);
}
BENCHMARK(BM_BreakMomentNoServices)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
