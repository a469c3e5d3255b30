// The real lumora-report program from outside: its command line and a second copy on an
// address in use.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "test_paths.h"

namespace lumora::report::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Serves both as the path for execv and as argv[0] of the child.
const std::string kProgram = std::string(lumora::test::kBinDir) + "/lumora-report";

// A run of the program with its standard output and error each on a pipe of its own.
class ProgramRun {
 public:
  // Starts the program at once. The parent keeps only the read ends of the two pipes; the caller
  // then uses output_line() while it runs and wait() for its end.
  explicit ProgramRun(const std::vector<std::string>& arguments) {
    int out[2], err[2];
    // O_CLOEXEC closes the original pipe ends when the child executes the program. It also keeps a
    // second run from inheriting the pipes of a first one that is still going.
    if (pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
    pid_ = fork();
    if (pid_ == 0) {
      // The copies made by dup2 do not carry the close-on-exec flag, so descriptors 1 and 2 stay
      // open in the new program.
      dup2(out[1], 1);
      dup2(err[1], 2);
      // The pointers refer to strings owned by kProgram and the caller's arguments, which outlive
      // the execv call; the list has to end with a null pointer.
      std::vector<char*> argv{const_cast<char*>(kProgram.c_str())};
      for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
      argv.push_back(nullptr);
      execv(argv[0], argv.data());
      // Reached only if execv fails. _exit leaves without running the exit handlers or flushing
      // the buffers copied from the test process, and wait() then reports 127.
      _exit(127);
    }
    // As long as the parent held a write end, reading would never come to an end of file and the
    // loops in wait() would hang.
    close(out[1]);
    close(err[1]);
    out_ = out[0];
    err_ = err[0];
  }
  // Kills and reaps the child only if wait() has not done so, for example after a failed ASSERT.
  // Once reaped, its process number may belong to another process and must not be signalled.
  ~ProgramRun() {
    if (pid_ > 0 && !status_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    close(out_);
    close(err_);
  }

  // The next line of standard output, or the empty text if none comes within the limit.
  std::string output_line(std::chrono::milliseconds limit = 20s) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (out_text_.find('\n') == std::string::npos && std::chrono::steady_clock::now() < until) {
      // Waiting in slices of 100 ms lets the loop look at its deadline again. The read follows
      // only when poll reports something, because take() would otherwise block; end of file leaves
      // the loop early.
      pollfd one{out_, POLLIN, 0};
      if (poll(&one, 1, 100) > 0 && !take(out_, out_text_)) break;
    }
    const auto end = out_text_.find('\n');
    // An unfinished line stays in out_text_, so a later call can complete it.
    if (end == std::string::npos) return {};
    const std::string line = out_text_.substr(0, end);
    // The line is taken out of the text, so output() later holds only what output_line() has not
    // returned.
    out_text_.erase(0, end + 1);
    return line;
  }

  // Waits for the end (killing the program past the limit, which fails the test) and reads
  // the rest of both outputs.
  int wait(std::chrono::milliseconds limit = 20s) {
    const auto until = std::chrono::steady_clock::now() + limit;
    int status = 0;
    // WNOHANG makes waitpid return 0 while the child runs, which lets the loop enforce the limit
    // between naps of 10 ms.
    while (waitpid(pid_, &status, WNOHANG) == 0) {
      if (std::chrono::steady_clock::now() > until) {
        ADD_FAILURE() << "the program did not end";
        kill(pid_, SIGKILL);
        waitpid(pid_, &status, 0);
        break;
      }
      std::this_thread::sleep_for(10ms);
    }
    // Comes after the child has ended: with its write ends closed, the reads run dry at end of
    // file instead of blocking.
    while (take(out_, out_text_)) {
    }
    while (take(err_, err_text_)) {
    }
    // A death by signal becomes 128 plus its number, as shells report it, so SIGKILL gives 137.
    // Setting status_ also tells the destructor that the child is reaped.
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return *status_;
  }

  void signal(int number) { kill(pid_, number); }
  const std::string& output() const { return out_text_; }
  const std::string& errors() const { return err_text_; }

 private:
  // Makes one read of at most 4096 bytes and appends it. False means end of file or an error; with
  // an open but empty pipe it blocks.
  static bool take(int fd, std::string& into) {
    char buffer[4096];
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n <= 0) return false;
    into.append(buffer, static_cast<std::size_t>(n));
    return true;
  }

  pid_t pid_ = -1;
  int out_ = -1, err_ = -1;
  std::string out_text_, err_text_;
  // Empty until wait() has reaped the child.
  std::optional<int> status_;
};

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Only names the folder and does not create it, so the tests can take its existence as a sign that
// the service started.
fs::path test_folder(const std::string& name) {
  const char* root = std::getenv("LUMORA_TEST_ROOT");
  return fs::path(root ? root : "/tmp") / name;
}

TEST(ReportProgram, HelpListsEveryOptionOnALineOfItsOwnAndExitsZero) {
  const std::vector<std::string> options{"--listen HOST:PORT",
                                         "--data DIR",
                                         "--database ADDRESS",
                                         "--signups-per-hour N",
                                         "--trust-forwarded-for",
                                         "--threads N",
                                         "--request-time-limit SECONDS",
                                         "--connections-per-address N",
                                         "--tls-certificate FILE",
                                         "--tls-key FILE",
                                         "-h, --help",
                                         "--version"};
  for (const std::string asked : {"--help", "-h"}) {
    SCOPED_TRACE(asked);
    const fs::path data = test_folder("help-data");
    // The data folder is passed along so that a service started by mistake would leave a trace to
    // look for.
    ProgramRun run({asked, "--data", data.string()});
    EXPECT_EQ(run.wait(), 0);
    EXPECT_EQ(run.errors(), "");
    const std::vector<std::string> lines = lines_of(run.output());
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "Usage: lumora-report [OPTION]...");
    for (const std::string& option : options) {
      int found = 0;
      // rfind with position 0 tests only the start of the line. The space after the option keeps
      // it from matching a longer one, and each match adds 1, so a repeated entry fails as well.
      for (const std::string& line : lines) found += line.rfind("  " + option + " ", 0) == 0;
      EXPECT_EQ(found, 1) << option;
    }
    EXPECT_FALSE(fs::exists(data)) << "help started the service";
  }
}

TEST(ReportProgram, AWrongArgumentIsNamedOnOneLineAndNothingStarts) {
  const struct {
    std::vector<std::string> arguments;
    std::string line;
  } cases[] = {
      {{"--frobnicate"}, "lumora-report: unrecognized option '--frobnicate'"},
      {{"-x"}, "lumora-report: unrecognized option '-x'"},
      {{"--help=yes"}, "lumora-report: option '--help' takes no value"},
      {{"stray"}, "lumora-report: unexpected argument 'stray'"},
      {{"--listen", "127.0.0.1:0", "extra"}, "lumora-report: unexpected argument 'extra'"},
      {{"--listen"}, "lumora-report: option '--listen' needs a value"},
      {{"--listen", "8080"}, "lumora-report: --listen wants HOST:PORT"},
      {{"--threads", "0"}, "lumora-report: --threads wants a whole number from 1 to 1024"},
      {{"--request-time-limit=0"},
       "lumora-report: --request-time-limit wants a whole number from 1 to 3600"},
      {{"--tls-key", "k.pem"}, "lumora-report: --tls-certificate and --tls-key go together"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments.front());
    const fs::path data = test_folder("wrong-data");
    std::vector<std::string> arguments = c.arguments;
    // The folder goes in front because some cases rely on their last word: after a trailing
    // --listen, an appended --data would be taken as its value.
    arguments.insert(arguments.begin(), {"--data", data.string()});
    ProgramRun run(arguments);
    EXPECT_EQ(run.wait(), 2);
    EXPECT_EQ(run.output(), "");
    EXPECT_EQ(run.errors(), c.line + "\nTry 'lumora-report --help'.\n");
    EXPECT_FALSE(fs::exists(data)) << "the service started";
  }
}

// A second copy on an address in use says so on one line and ends with 1; the first goes on
// serving alone, and ends cleanly on SIGTERM.
TEST(ReportProgram, ASecondCopyOnAnAddressInUseRefusesAndTheFirstServesOn) {
  // Port 0 lets the system choose a free port, which the test then reads from the line the program
  // prints.
  ProgramRun first({"--listen", "127.0.0.1:0", "--data", test_folder("first").string()});
  const std::string listening = first.output_line();
  const std::string prefix = "lumora-report: listening on http://127.0.0.1:";
  ASSERT_EQ(listening.rfind(prefix, 0), 0u) << listening;
  // stoi stops at the first character that is not a digit, so text after the port does no harm.
  const int port = std::stoi(listening.substr(prefix.size()));
  const std::string address = "127.0.0.1:" + std::to_string(port);

  // Each later copy gets a data folder of its own, which leaves the address as the only thing to
  // clash over.
  for (const std::string data : {"second", "third"}) {
    SCOPED_TRACE(data);
    ProgramRun second({"--listen", address, "--data", test_folder(data).string()});
    EXPECT_EQ(second.wait(), 1);
    EXPECT_EQ(second.output(), "");
    const std::vector<std::string> lines = lines_of(second.errors());
    ASSERT_EQ(lines.size(), 1u) << second.errors();
    EXPECT_EQ(lines[0].rfind("lumora-report: cannot listen on ", 0), 0u) << lines[0];
    EXPECT_NE(lines[0].find(std::to_string(port) + ": Address already in use"), std::string::npos)
        << lines[0];
  }

  httplib::Client client("127.0.0.1", port);
  // The three values are not scrambled, so 400 is the service's own answer and shows that the
  // first copy is still handling requests.
  for (int i = 0; i < 12; ++i) {
    const auto report = client.Get("/report?p1=1&p2=2&p3=3");
    ASSERT_TRUE(report);
    EXPECT_EQ(report->status, 400) << "request " << i;
  }
  first.signal(SIGTERM);
  // A program killed by the signal itself would give 128 + 15 = 143, so 0 means that it caught
  // SIGTERM and left by a normal exit.
  EXPECT_EQ(first.wait(), 0) << first.errors();
  EXPECT_NE(first.output().find("lumora-report: stopped"), std::string::npos) << first.output();
}

}  // namespace
}  // namespace lumora::report::test
