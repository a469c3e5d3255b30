/*
 * Carries out one HTTP exchange by running a helper process and turning its output and exit status
 * into an outcome. start() encodes the request and creates a TransferProcess, whose constructor
 * spawns the helper with a socket as its input and a pipe as its output. After that the exchange
 * moves only while the caller asks: poll() and wait_for() call pump(), which sends, reads, looks
 * for the exit and checks the deadline, in that order. Once set, the outcome is given again on
 * each later call. Destroying an unfinished exchange kills the helper.
 */
#include "online/transfer_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "online/transfer_protocol.h"

// POSIX leaves this declaration to the program. Passing it to posix_spawn gives the helper the
// program's own environment.
extern char** environ;

namespace lumora {

namespace {

using Clock = std::chrono::steady_clock;

// Time the helper may take beyond its own limits (start, libcurl's set-up, exit) before it
// is taken for stuck and ended.
constexpr std::chrono::seconds kHelperGrace{10};
// Room for the status line or a failure's words beside the largest reply body.
constexpr std::size_t kOutputOverhead = 4096;

// Sole owner of a file descriptor, with -1 for none. A move leaves the source at -1, so no number
// is closed twice; by the second close the system could have given it to another file.
class Descriptor {
 public:
  Descriptor() = default;
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() { reset(); }
  Descriptor(Descriptor&& other) noexcept : fd_(other.release()) {}
  Descriptor& operator=(Descriptor&& other) noexcept {
    // Without this test a move onto itself would close the descriptor it is meant to keep.
    if (this != &other) {
      reset();
      fd_ = other.release();
    }
    return *this;
  }
  int get() const { return fd_; }
  explicit operator bool() const { return fd_ >= 0; }
  int release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
  }
  void reset() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

 private:
  int fd_ = -1;
};

// Must be called right after the failing call, since later calls may change errno.
std::string errno_text(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

// Ties the destroy call to the scope, so it also runs when spawn() throws. Copying is off because
// two objects would then destroy the same actions.
class SpawnActions {
 public:
  SpawnActions() { posix_spawn_file_actions_init(&actions_); }
  ~SpawnActions() { posix_spawn_file_actions_destroy(&actions_); }
  SpawnActions(const SpawnActions&) = delete;
  SpawnActions& operator=(const SpawnActions&) = delete;
  posix_spawn_file_actions_t* get() { return &actions_; }

 private:
  posix_spawn_file_actions_t actions_;
};

class SpawnAttributes {
 public:
  SpawnAttributes() { posix_spawnattr_init(&attributes_); }
  ~SpawnAttributes() { posix_spawnattr_destroy(&attributes_); }
  SpawnAttributes(const SpawnAttributes&) = delete;
  SpawnAttributes& operator=(const SpawnAttributes&) = delete;
  posix_spawnattr_t* get() { return &attributes_; }

 private:
  posix_spawnattr_t attributes_;
};

// One run of the helper: the request goes in as the socket takes it, the output is
// collected as it comes, and the exit status says how the exchange ended.
class TransferProcess final : public HttpExchange {
 public:
  // The deadline counts from before the spawn. Limits of 10 and 60 seconds, for example, give the
  // helper 80 seconds with the grace added.
  TransferProcess(const std::filesystem::path& program, const HttpLimits& limits,
                  std::string request)
      : input_text_(std::move(request)),
        output_limit_(limits.max_reply_bytes + kOutputOverhead),
        deadline_(Clock::now() + limits.connect_timeout + limits.reply_timeout + kHelperGrace) {
    // When this throws, the destructor does not run, but no helper is running then and the
    // Descriptor members still close their ends.
    spawn(program, transfer_arguments(limits));
    // A request fits the socket's buffer, so it is usually on its way before start() returns;
    // whatever does not fit goes at the next question.
    send_request();
  }

  ~TransferProcess() override {
    // pid_ is -1 once the helper has been reaped, and kill() with -1 would signal every process
    // the program may signal.
    if (pid_ > 0) end_helper();
  }

  std::optional<HttpOutcome> poll() override {
    pump();
    return outcome_;
  }

  std::optional<HttpOutcome> wait_for(std::chrono::milliseconds limit) override {
    const auto until = Clock::now() + limit;
    // pump() comes before the look at the clock, so even a limit of zero makes one attempt. Less
    // than a whole millisecond left is rounded down to zero and ends the wait.
    while (!pump()) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now());
      if (left.count() <= 0) return std::nullopt;
      // Waits in slices of at most 20 ms, so that pump() gets to check the deadline even when the
      // helper stays silent.
      wait_for_activity(std::min<std::chrono::milliseconds>(left, std::chrono::milliseconds(20)));
    }
    return outcome_;
  }

 private:
  void spawn(const std::filesystem::path& program, const std::vector<std::string>& arguments) {
    int input_pair[2];
    // A socket pair instead of a pipe, because send() can then suppress SIGPIPE. Close-on-exec
    // keeps these ends out of other programs started meanwhile.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, input_pair) != 0) {
      throw HttpError(errno_text("no socket for the transfer helper"));
    }
    input_ = Descriptor(input_pair[0]);
    const Descriptor child_input(input_pair[1]);
    int output_pipe[2];
    if (::pipe2(output_pipe, O_CLOEXEC) != 0)
      throw HttpError(errno_text("no pipe for the transfer helper"));
    output_ = Descriptor(output_pipe[0]);
    // The program's copy of the write end closes when spawn() returns. If it stayed open,
    // read_output() would never see the end of the output.
    const Descriptor child_output(output_pipe[1]);

    SpawnActions actions;
    // The copies made by dup2 do not carry close-on-exec, so they survive into the helper.
    posix_spawn_file_actions_adddup2(actions.get(), child_input.get(), STDIN_FILENO);
    posix_spawn_file_actions_adddup2(actions.get(), child_output.get(), STDOUT_FILENO);
    // Must come after the two copies, because actions run in the order they were added and this
    // one closes everything from 3 up, where the originals normally lie.
    posix_spawn_file_actions_addclosefrom_np(actions.get(), STDERR_FILENO + 1);
    // The helper starts with every signal deliverable and at its default, whatever the
    // program blocks or catches for its own shutdown.
    SpawnAttributes attributes;
    sigset_t none;
    sigemptyset(&none);
    sigset_t all;
    sigfillset(&all);
    posix_spawnattr_setsigmask(attributes.get(), &none);
    posix_spawnattr_setsigdefault(attributes.get(), &all);
    // Without these flags posix_spawn ignores the mask and the defaults set above.
    posix_spawnattr_setflags(attributes.get(), POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    std::vector<std::string> words{program.string()};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // argv points into words, so words must be complete first: adding to it later could move the
    // strings.
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    const int failed = ::posix_spawn(&pid_, program.c_str(), actions.get(), attributes.get(),
                                     argv.data(), environ);
    // posix_spawn returns the error number instead of setting errno, so the text is made from the
    // result.
    if (failed != 0) {
      pid_ = -1;
      throw HttpError("the transfer helper " + program.string() +
                      " cannot be started: " + std::strerror(failed));
    }
    // Only the program's ends become non-blocking; the helper's ends keep blocking. read_output()
    // reads until nothing is left and would otherwise hang there.
    for (const Descriptor* fd : {&input_, &output_}) {
      ::fcntl(fd->get(), F_SETFL, ::fcntl(fd->get(), F_GETFL) | O_NONBLOCK);
    }
  }

  // Moves what can move now without waiting; true once the outcome is known.
  bool pump() {
    if (outcome_) return true;
    send_request();
    read_output();
    // read_output() may have ended the helper over its size. pid_ is then -1, and waitpid() with
    // -1 would take the exit of some other child.
    if (outcome_) return true;
    // The exit is looked for only after the output has closed, so output_text_ is complete when
    // the outcome is made from it.
    if (!output_ && reap(WNOHANG)) return true;
    if (Clock::now() >= deadline_) {
      end_helper();
      outcome_ = HttpOutcome{std::nullopt, "the transfer helper did not finish in time"};
    }
    return outcome_.has_value();
  }

  void send_request() {
    if (!input_) return;
    while (sent_ < input_text_.size()) {
      // MSG_NOSIGNAL turns a vanished reader into an error result; otherwise SIGPIPE could end the
      // whole program. The socket may take just a part, and sent_ marks where the next call goes
      // on.
      const ssize_t n = ::send(input_.get(), input_text_.data() + sent_, input_text_.size() - sent_,
                               MSG_NOSIGNAL | MSG_DONTWAIT);
      if (n > 0) {
        sent_ += static_cast<std::size_t>(n);
      } else if (n < 0 && errno == EINTR) {
        continue;
      } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
        return;
      } else {
        // The helper went away before reading it all; its exit status tells why.
        input_.reset();
        return;
      }
    }
    input_.reset();  // the end of the input ends the request
  }

  void read_output() {
    while (output_) {
      char buffer[16384];
      const ssize_t n = ::read(output_.get(), buffer, sizeof buffer);
      if (n > 0) {
        output_text_.append(buffer, static_cast<std::size_t>(n));
        // Checked after each read, so the text passes the limit by no more than one buffer before
        // the helper is killed.
        if (output_text_.size() > output_limit_) {
          end_helper();
          outcome_ = HttpOutcome{std::nullopt, "the reply is too large"};
          return;
        }
      } else if (n == 0) {
        output_.reset();
      } else if (errno == EINTR) {
        continue;
      } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
        return;
      } else {
        // A read error counts as the end of the output; the exit status then decides the outcome.
        output_.reset();
      }
    }
  }

  // True when the helper has ended; sets the outcome from its exit status and output.
  bool reap(int options) {
    int status = 0;
    pid_t done = 0;
    do {
      done = ::waitpid(pid_, &status, options);
    } while (done < 0 && errno == EINTR);
    // With WNOHANG, 0 means that the helper is still running.
    if (done == 0) return false;
    // Once reaped, the number may be given to a new process, so it must not be used again.
    pid_ = -1;
    outcome_ = outcome_of(done < 0 ? -1 : status, done < 0);
    return true;
  }

  HttpOutcome outcome_of(int status, bool lost) const {
    if (lost) return {std::nullopt, "the transfer helper's end was not seen"};
    if (WIFEXITED(status) && WEXITSTATUS(status) == kTransferReplied) {
      try {
        // Output without a valid status line makes the decoder throw; the caller of poll() gets
        // that as a failed outcome instead of an exception.
        return {decode_transfer_reply(output_text_), {}};
      } catch (const HttpError& error) {
        return {std::nullopt, error.what()};
      }
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == kTransferFailed) {
      return {std::nullopt, output_text_.empty() ? "the exchange failed" : output_text_};
    }
    if (WIFSIGNALED(status)) {
      return {std::nullopt,
              "the transfer helper ended by signal " + std::to_string(WTERMSIG(status))};
    }
    // waitpid() was not asked for stopped children, so what remains is a normal exit with another
    // status, such as kTransferMisused, reported as "status 2".
    return {std::nullopt,
            "the transfer helper ended with status " + std::to_string(WEXITSTATUS(status))};
  }

  // Needs a running helper, so pid_ must be above 0. SIGKILL cannot be caught, and waiting
  // afterwards keeps a zombie from staying behind. The outcome is left to the caller.
  void end_helper() {
    ::kill(pid_, SIGKILL);
    int status = 0;
    while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    pid_ = -1;
    input_.reset();
    output_.reset();
  }

  void wait_for_activity(std::chrono::milliseconds limit) {
    pollfd fds[2];
    nfds_t count = 0;
    // input_ is closed as soon as all is sent. A socket with nothing left to send would be
    // writable at once and turn the wait into a busy loop.
    if (input_) fds[count++] = {input_.get(), POLLOUT, 0};
    if (output_) fds[count++] = {output_.get(), POLLIN, 0};
    // With both pipes closed only the exit is awaited, which no descriptor announces.
    ::poll(fds, count,
           static_cast<int>(count == 0 ? std::min<long long>(limit.count(), 5) : limit.count()));
  }

  pid_t pid_ = -1;
  Descriptor input_;
  Descriptor output_;
  std::string input_text_;
  std::size_t sent_ = 0;
  std::string output_text_;
  std::size_t output_limit_;
  Clock::time_point deadline_;
  std::optional<HttpOutcome> outcome_;
};

}  // namespace

TransferProcessTransport::TransferProcessTransport(std::filesystem::path program, HttpLimits limits)
    : program_(std::move(program)), limits_(limits) {}

std::unique_ptr<HttpExchange> TransferProcessTransport::start(const HttpRequest& request) {
  // Refused before any process is started.
  if (!is_web_address(request.url)) throw HttpError("only http and https addresses are used");
  return std::make_unique<TransferProcess>(program_, limits_, encode_transfer_request(request));
}

std::filesystem::path find_transfer_program(const std::filesystem::path& program_folder) {
  const std::filesystem::path beside = program_folder / kTransferProgramName;
  // For "/usr/bin" this is under "/usr/libexec/lumora". The folder must come without a trailing
  // slash, as parent_path() would then only remove the slash.
  const std::filesystem::path installed =
      program_folder.parent_path() / "libexec" / "lumora" / kTransferProgramName;
  // With an error code, a folder that is absent or cannot be read counts as "not there" instead of
  // throwing.
  std::error_code error;
  if (std::filesystem::is_regular_file(beside, error)) return beside;
  if (std::filesystem::is_regular_file(installed, error)) return installed;
  return beside;
}

}  // namespace lumora
