#pragma once
// The flushes a piece of work makes, as the real strace sees them from outside its process.
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace lumora::test {

inline bool is_traced(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("TracerPid:", 0) == 0) return std::stoi(line.substr(10)) != 0;
  }
  return false;
}

// Runs work in a forked child traced by strace and answers, in order, what each successful
// flush call (fsync, fdatasync, sync_file_range, syncfs, sync) flushed: the file's path, or
// the call's name for a call without a file. Nothing when the work threw or strace could
// not attach. log is strace's output file.
inline std::optional<std::vector<std::string>> flushes_of(const std::function<void()>& work,
                                                          const std::filesystem::path& log) {
  using namespace std::chrono_literals;
  int go[2];
  if (::pipe(go) != 0) return std::nullopt;
  const pid_t child = ::fork();
  if (child == 0) {
    ::prctl(PR_SET_PTRACER, PR_SET_PTRACER_ANY);
    char byte = 0;
    if (::read(go[0], &byte, 1) != 1) ::_exit(2);
    try {
      work();
    } catch (const std::exception&) {
      ::_exit(1);
    }
    ::_exit(0);
  }
  ::close(go[0]);
  const pid_t tracer = ::fork();
  if (tracer == 0) {
    ::execlp("strace", "strace", "-qq", "-f", "-y", "-e",
             "trace=fsync,fdatasync,sync_file_range,syncfs,sync", "-o", log.c_str(), "-p",
             std::to_string(child).c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  for (int i = 0; i < 500 && !is_traced(child); ++i) std::this_thread::sleep_for(10ms);
  const bool attached = is_traced(child);
  const char byte = 'g';
  [[maybe_unused]] const ssize_t sent = ::write(go[1], &byte, 1);
  ::close(go[1]);
  int status = 0;
  ::waitpid(child, &status, 0);
  ::waitpid(tracer, nullptr, 0);
  if (!attached || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  std::ifstream in(log);
  std::vector<std::string> flushed;
  for (std::string line; std::getline(in, line);) {
    if (line.find("sync") == std::string::npos || line.find(") = 0") == std::string::npos) continue;
    const auto open = line.find('<');
    const auto close = line.find(">)");
    if (open != std::string::npos && close != std::string::npos && close > open) {
      flushed.push_back(line.substr(open + 1, close - open - 1));
    } else {
      const auto call = line.find_first_not_of("0123456789 ");
      flushed.push_back(line.substr(call, line.find('(') - call));
    }
  }
  return flushed;
}

// Flushes a file of its own, so that a traced piece of work can mark a moment in its list of
// flushes (see flushes_after).
inline void flush_marker(const std::filesystem::path& marker) {
  const int fd = ::open(marker.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) throw std::runtime_error("cannot open the marker " + marker.string());
  ::fsync(fd);
  ::close(fd);
}

// The flushes between the first and the second flush of marker (or after the first, when
// there is no second).
inline std::vector<std::string> flushes_after(const std::vector<std::string>& flushed,
                                              const std::filesystem::path& marker) {
  const std::string name = std::filesystem::weakly_canonical(marker).string();
  const auto first = std::find(flushed.begin(), flushed.end(), name);
  if (first == flushed.end()) return {};
  return {first + 1, std::find(first + 1, flushed.end(), name)};
}

}  // namespace lumora::test
