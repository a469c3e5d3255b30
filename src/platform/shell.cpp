#include "platform/shell.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <optional>
#include <string_view>

namespace lumora {
namespace {

// The answers below 33 follow the Windows shell's: 2 file not found, 5 access denied,
// 8 out of memory, 31 nothing to open it with. Any value above 32 means started.
constexpr int kStarted = 42;
constexpr int kNotFound = 2;
constexpr int kAccessDenied = 5;
constexpr int kOutOfResources = 8;
constexpr int kCouldNotStart = 31;

int failure_for(int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR:
      return kNotFound;
    case EACCES:
    case EPERM:
      return kAccessDenied;
    case ENOMEM:
    case EAGAIN:
      return kOutOfResources;
    default:
      return kCouldNotStart;
  }
}

bool is_executable_file(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && access(path.c_str(), X_OK) == 0;
}

// The opener's full path, searched on PATH before any fork so that the child only has to
// call async-signal-safe functions.
std::optional<std::string> find_on_path(std::string_view program) {
  const char* path = std::getenv("PATH");
  std::string_view folders = path ? path : "/usr/local/bin:/usr/bin:/bin";
  while (true) {
    const auto colon = folders.find(':');
    std::string folder(folders.substr(0, colon));
    if (folder.empty()) folder = ".";
    const std::string candidate = folder + "/" + std::string(program);
    if (is_executable_file(candidate)) return candidate;
    if (colon == std::string_view::npos) return std::nullopt;
    folders.remove_prefix(colon + 1);
  }
}

bool write_all(int fd, const void* data, std::size_t size) {
  const char* bytes = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t written = write(fd, bytes, size);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes += written;
    size -= static_cast<std::size_t>(written);
  }
  return true;
}

// In the grandchild: leave our session so the browser outlives us, restore the default
// signal state, then run the opener. Reports exec's errno through the pipe.
[[noreturn]] void run_opener(const std::string& opener, char* const argv[], int report_fd) {
  setsid();
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
  signal(SIGPIPE, SIG_DFL);
  // The browser may outlive us: it must not inherit our files (the instance lock, the
  // database), whatever flags they were opened with.
  close_range(3, ~0U, CLOSE_RANGE_CLOEXEC);
  if (const int null_fd = open("/dev/null", O_RDONLY); null_fd >= 0) {
    dup2(null_fd, STDIN_FILENO);
    if (null_fd != STDIN_FILENO) close(null_fd);
  }
  execv(opener.c_str(), argv);
  const int error = errno;
  write_all(report_fd, &error, sizeof error);
  _exit(127);
}

}  // namespace

int XdgShell::open_address(const std::string& address) {
  const auto opener = find_on_path("xdg-open");
  if (!opener) return kNotFound;

  // argv is built before forking; the address is one argument and no shell ever sees it.
  std::string program_name = "xdg-open";
  std::string argument = address;
  char* argv[] = {program_name.data(), argument.data(), nullptr};

  // The write end closes on a successful exec, so EOF on the read end means started.
  int report[2];
  if (pipe2(report, O_CLOEXEC) != 0) return failure_for(errno);

  const pid_t child = fork();
  if (child < 0) {
    const int error = errno;
    close(report[0]);
    close(report[1]);
    return failure_for(error);
  }
  if (child == 0) {
    // The intermediate child exits at once, so the opener is re-parented and never left
    // as a zombie of ours, and we wait only for this short-lived child.
    close(report[0]);
    const pid_t grandchild = fork();
    if (grandchild == 0) run_opener(*opener, argv, report[1]);
    if (grandchild < 0) {
      const int error = errno;
      write_all(report[1], &error, sizeof error);
    }
    _exit(0);
  }

  close(report[1]);
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  int error = 0;
  ssize_t got = 0;
  do {
    got = read(report[0], &error, sizeof error);
  } while (got < 0 && errno == EINTR);
  close(report[0]);
  if (got == static_cast<ssize_t>(sizeof error)) return failure_for(error);
  if (got != 0) return kCouldNotStart;
  return kStarted;
}

}  // namespace lumora
