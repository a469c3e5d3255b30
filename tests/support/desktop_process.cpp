/*
 * Starts child processes and polls for conditions and exits, so a test need not block on a child:
 * spawn gives the pid that exit_status later asks about.
 */
#include "desktop_process.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

namespace lumora::test {

bool wait_until(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < end) {
    if (condition()) return true;
    std::this_thread::sleep_for(20ms);
  }
  // A last check, so a condition that came true during the final sleep still counts.
  return condition();
}

pid_t spawn(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
            const std::filesystem::path& output) {
  const pid_t pid = fork();
  if (pid != 0) return pid;
  const int out = open(output.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
  dup2(out, STDOUT_FILENO);
  dup2(out, STDERR_FILENO);
  for (const std::string& assignment : environment) putenv(const_cast<char*>(assignment.c_str()));
  std::vector<char*> args;
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  execvp(args[0], args.data());
  // Reached only when execvp fails; _exit skips the exit handlers inherited from the parent.
  _exit(127);
}

std::optional<int> exit_status(pid_t pid) {
  int status = 0;
  // Gives 0 while the child runs and reaps it once it has ended, so a status can be fetched only
  // once; later calls return nothing.
  if (waitpid(pid, &status, WNOHANG) != pid) return std::nullopt;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace lumora::test
