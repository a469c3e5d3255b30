#pragma once

// One run of the built lumora to its end, with its standard output and error kept apart: for
// the commands that answer and leave (the export, the help, a wrong command line).
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "desktop_process.h"
#include "test_paths.h"

namespace lumora::test {

struct Finished {
  int status = -1;  // -1: still running at the limit, and killed
  std::string out;
  std::string err;
};

inline std::string file_text(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The environment of a run with no display of any kind: were the program to make a window,
// Qt would fail to find one and abort.
inline std::vector<std::string> no_display(const std::filesystem::path& app_folder) {
  return {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM=xcb",
          "LUMORA_APP_DIR=" + app_folder.string()};
}

// Runs the built lumora with `arguments`, this process's environment changed by `environment`
// ("NAME=value" sets a variable, a bare "NAME" removes it), its output in files in `scratch`.
// A program still running after `limit` has started something it should not have: it is
// killed.
inline Finished run_lumora(const std::vector<std::string>& arguments,
                           const std::vector<std::string>& environment,
                           const std::filesystem::path& scratch,
                           std::chrono::milliseconds limit = std::chrono::seconds(60)) {
  const std::filesystem::path out = scratch / "stdout.txt";
  const std::filesystem::path err = scratch / "stderr.txt";
  std::filesystem::remove(out);
  std::filesystem::remove(err);
  const std::string program = (std::filesystem::path(kBinDir) / "lumora").string();
  const pid_t pid = fork();
  if (pid == 0) {
    const int out_fd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int err_fd = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(out_fd, STDOUT_FILENO);
    dup2(err_fd, STDERR_FILENO);
    for (const std::string& change : environment) {
      const auto equals = change.find('=');
      if (equals == std::string::npos) {
        unsetenv(change.c_str());
      } else {
        setenv(change.substr(0, equals).c_str(), change.substr(equals + 1).c_str(), 1);
      }
    }
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments)
      argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  std::optional<int> status;
  if (!wait_until([&] { return (status = exit_status(pid)).has_value(); }, limit)) {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
  }
  return {status.value_or(-1), file_text(out), file_text(err)};
}

}  // namespace lumora::test
