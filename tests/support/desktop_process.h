#pragma once

// The processes of a test desktop (the real program, trayer, xdotool) and what the tests
// learn of their windows.
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace lumora::test {

using namespace std::chrono_literals;

// Polls until the condition holds or the limit passes; the limit only keeps a broken
// program from hanging the run.
bool wait_until(const std::function<bool()>& condition, std::chrono::milliseconds limit = 30s);

// Starts `argv` (looked up on PATH) with `environment` added to this process's, its
// standard output and error appended to `output`.
pid_t spawn(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
            const std::filesystem::path& output = "/dev/null");

// The platform the real program runs on in a test: the test's own Xvfb, never a platform
// the test command happens to inherit (window tests set offscreen for themselves).
inline const char* const kProgramPlatform = "QT_QPA_PLATFORM=xcb";

// The exit status of a child that has ended (128 + signal for a signal), or nothing while it runs.
std::optional<int> exit_status(pid_t pid);

// A mapped window as found on the test display, its place in root coordinates.
struct WindowInfo {
  unsigned long id = 0;
  std::string name;
  int x = 0, y = 0, width = 0, height = 0;
};

}  // namespace lumora::test
