#include "pulse_server.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "desktop_process.h"

namespace lumora::test {

namespace fs = std::filesystem;

namespace {

std::string read_text(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Waits for a child that should already be ending; the server's own exit takes a moment.
void reap(pid_t pid) {
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
}

}  // namespace

PulseServer::PulseServer(const fs::path& folder) : folder_(folder), socket_(folder / "native") {
  std::error_code error;
  fs::create_directories(folder_ / "runtime", error);
  fs::create_directories(folder_ / "state", error);
  fs::permissions(folder_ / "runtime", fs::perms::owner_all, error);
  // No autospawn: a client that misses this server must fail, not start the machine's one.
  std::ofstream(folder_ / "client.conf") << "autospawn = no\n";
  const fs::path log = folder_ / "server.log";
  // -n: no default script, so no sound card, no bus and no modules beyond these three.
  pid_ =
      spawn({"pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no",
             "--disable-shm=yes", "--log-target=stderr", "-L",
             "module-native-protocol-unix auth-anonymous=1 socket=" + socket_.string(), "-L",
             std::string("module-null-sink sink_name=") + sink_name(), "-L", "module-always-sink"},
            server_environment(), log);
  if (pid_ <= 0) {
    reason_ = "pulseaudio could not be started (Debian package pulseaudio)";
    pid_ = -1;
    return;
  }
  bool ended = false;
  const bool ready = wait_until(
      [&] {
        ended = exit_status(pid_).has_value();
        return ended || !pactl({"info"}).empty();
      },
      20s);
  if (ended) pid_ = -1;  // already reaped: its number may belong to another process now
  if (!ready || ended) {
    reason_ = "pulseaudio did not come up: " + read_text(log);
    stop();
  }
}

PulseServer::~PulseServer() { stop(); }

void PulseServer::stop() {
  if (pid_ <= 0) return;
  ::kill(pid_, SIGKILL);
  reap(pid_);
  pid_ = -1;
}

std::vector<std::string> PulseServer::server_environment() const {
  // A bus that is not there: the server must neither join the test's session bus nor
  // autolaunch one of its own through the test's display.
  std::vector<std::string> environment = client_environment();
  environment.push_back("DBUS_SESSION_BUS_ADDRESS=unix:path=" + (folder_ / "no-bus").string());
  environment.push_back("DBUS_SYSTEM_BUS_ADDRESS=unix:path=" + (folder_ / "no-bus").string());
  return environment;
}

std::vector<std::string> PulseServer::client_environment() const {
  return {"PULSE_SERVER=unix:" + socket_.string(),
          "PULSE_CLIENTCONFIG=" + (folder_ / "client.conf").string(),
          "PULSE_RUNTIME_PATH=" + (folder_ / "runtime").string(),
          "PULSE_STATE_PATH=" + (folder_ / "state").string()};
}

std::string PulseServer::pactl(const std::vector<std::string>& args) const {
  static std::atomic<int> calls{0};
  const fs::path output = folder_ / ("pactl." + std::to_string(++calls) + ".out");
  std::vector<std::string> argv{"pactl"};
  argv.insert(argv.end(), args.begin(), args.end());
  const pid_t pid = spawn(argv, client_environment(), output);
  if (pid <= 0) return {};
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  std::string text = read_text(output);
  std::error_code ignored;
  fs::remove(output, ignored);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? text : std::string();
}

pid_t PulseServer::start_recording() const {
  return spawn({"parec", "--raw", "-d", std::string(sink_name()) + ".monitor", "/dev/null"},
               client_environment());
}

int PulseServer::recording_streams() const {
  const std::string listing = pactl({"list", "short", "source-outputs"});
  int lines = 0;
  std::istringstream in(listing);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty()) ++lines;
  }
  return lines;
}

}  // namespace lumora::test
