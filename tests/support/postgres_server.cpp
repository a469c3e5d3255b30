/*
 * Runs a throwaway PostgreSQL cluster through the server's own command-line programs. The
 * constructor finds them, makes a folder, runs initdb and then pg_ctl start; the first step that
 * fails puts its message in reason_ and leaves running_ false instead of throwing. Each program
 * goes through run_as_owner, which gives up root where needed and collects output in log files for
 * the failure messages. create_database needs a running server, while url only builds text from
 * the folder's path.
 */
#include "postgres_server.h"

#include <fcntl.h>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace lumora::test {

namespace fs = std::filesystem;

namespace {

constexpr uid_t kNobody = 65534;
constexpr gid_t kNoGroup = 65534;

// The newest installed server's programs, e.g. /usr/lib/postgresql/15/bin.
fs::path server_programs() {
  // Versions compare as numbers, so 15 beats 9, which a text comparison would prefer. A folder
  // whose name is no number counts as 0 and is never chosen. When the directory is missing, the
  // error code keeps the iterator from throwing and the result is an empty path.
  fs::path best;
  int best_version = 0;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator("/usr/lib/postgresql", error)) {
    const int version = std::atoi(entry.path().filename().c_str());
    if (version > best_version && fs::exists(entry.path() / "bin" / "initdb")) {
      best_version = version;
      best = entry.path() / "bin";
    }
  }
  return best;
}

// Works byte by byte: '/' is 0x2F, so it becomes %2F. The bytes must be unsigned, since a negative
// char would index outside kHex.
std::string percent_encoded(const std::string& text) {
  static const char* const kHex = "0123456789ABCDEF";
  std::string out;
  for (const unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '.' || c == '_') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

std::string read_text(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

// Gives the program's exit code, or -1 when the fork failed or a signal ended it. 126 means the
// child could not drop root or enter the folder, 127 that the program could not be executed.
int PostgresServer::run_as_owner(const std::vector<std::string>& argv, const fs::path& output) {
  const pid_t pid = fork();
  if (pid < 0) return -1;
  if (pid == 0) {
    // Privileges go first, so every file the server writes belongs to its user.
    if (as_nobody_ && (setgroups(0, nullptr) != 0 || setgid(kNoGroup) != 0 || setuid(kNobody) != 0))
      _exit(126);
    // The copies made by dup2 lose the close-on-exec flag, so only descriptors 1 and 2 reach the
    // program.
    const int out = ::open(output.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (out >= 0) {
      dup2(out, 1);
      dup2(out, 2);
    }
    const int nothing = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (nothing >= 0) dup2(nothing, 0);
    if (chdir(folder_.c_str()) != 0) _exit(126);
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    execv(args[0], args.data());
    _exit(127);
  }
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

PostgresServer::PostgresServer() {
  bin_ = server_programs();
  if (bin_.empty()) {
    reason_ = "PostgreSQL is not installed (Debian package postgresql)";
    return;
  }
  // Outside the test's own private folder: the server's user must be able to reach it.
  char pattern[] = "/tmp/lumora-postgres.XXXXXX";
  if (!mkdtemp(pattern)) {
    reason_ = "no temporary folder for PostgreSQL";
    return;
  }
  folder_ = pattern;
  as_nobody_ = geteuid() == 0;
  fs::permissions(folder_, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
  if (as_nobody_ && chown(folder_.c_str(), kNobody, kNoGroup) != 0) {
    reason_ = "cannot give the PostgreSQL folder to the user nobody";
    return;
  }
  const fs::path log = folder_ / "server.log";
  if (run_as_owner({(bin_ / "initdb").string(), "-D", (folder_ / "data").string(), "-U", "lumora",
                    "-A", "trust", "-E", "UTF8", "--locale=C", "--no-sync"},
                   folder_ / "initdb.log") != 0) {
    reason_ = "initdb failed: " + read_text(folder_ / "initdb.log");
    return;
  }
  // No TCP at all; the socket lives in the folder. fsync stays on: the benchmark measures
  // the server as it would run.
  const std::string server_options =
      "-c listen_addresses='' -k " + folder_.string() + " -c max_connections=100";
  // With -w, pg_ctl returns only once the server is ready or 60 seconds have passed, so running_
  // is not set too early.
  if (run_as_owner({(bin_ / "pg_ctl").string(), "-D", (folder_ / "data").string(), "-l",
                    log.string(), "-w", "-t", "60", "-o", server_options, "start"},
                   folder_ / "pg_ctl.log") != 0) {
    reason_ = "PostgreSQL did not start: " + read_text(log);
    return;
  }
  running_ = true;
}

void PostgresServer::stop() {
  if (!running_) return;
  run_as_owner({(bin_ / "pg_ctl").string(), "-D", (folder_ / "data").string(), "-m", "immediate",
                "-w", "stop"},
               folder_ / "pg_ctl.log");
  running_ = false;
}

// Also runs after a failed start, when stop does nothing but the folder may still need removing.
PostgresServer::~PostgresServer() {
  stop();
  if (!folder_.empty()) {
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }
}

std::string PostgresServer::create_database() {
  // The counter rises before createdb runs, so a name that failed is not tried again.
  const std::string name =
      "lumora_" + std::to_string(getpid()) + "_" + std::to_string(++databases_);
  if (run_as_owner({(bin_ / "createdb").string(), "-h", folder_.string(), "-U", "lumora", name},
                   folder_ / "createdb.log") != 0) {
    throw std::runtime_error("createdb failed: " + read_text(folder_ / "createdb.log"));
  }
  return name;
}

std::string PostgresServer::url(const std::string& database) const {
  return "postgresql://lumora@/" + database + "?host=" + percent_encoded(folder_.string());
}

PostgresServer& PostgresServer::shared() {
  static PostgresServer server;
  return server;
}

}  // namespace lumora::test
