/*
 * Carries signal numbers from handler to event loop through one process-wide pipe, kept in globals
 * because a signal handler receives no object. The constructor opens and watches the pipe before
 * installing handlers; the destructor undoes this in reverse.
 */
#include "app/shutdown_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <stdexcept>
#include <string>

namespace lumora {
namespace {

constexpr std::array kWatchedSignals{SIGTERM, SIGINT, SIGHUP};
int g_pipe[2] = {-1, -1};
volatile sig_atomic_t g_exit_at_once = 0;

// Only async-signal-safe calls here: one write, errno kept for the interrupted code.
void on_signal(int signal_number) {
  // SIGTERM (15) gives status 143; _exit skips exit handlers and destructors, which must not run
  // inside a signal handler.
  if (g_exit_at_once) _exit(128 + signal_number);
  const int saved_errno = errno;
  const unsigned char byte = static_cast<unsigned char>(signal_number);
  [[maybe_unused]] const auto written = write(g_pipe[1], &byte, 1);
  errno = saved_errno;
}

}  // namespace

ShutdownSignals::ShutdownSignals(QObject* parent) : QObject(parent) {
  // Non-blocking at both ends: a full pipe cannot stall the handler, and read_pipe's loop ends
  // once the pipe is empty.
  if (pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
    throw std::runtime_error(std::string("cannot make the signal pipe: ") + std::strerror(errno));
  }
  notifier_ = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, &ShutdownSignals::read_pipe);
  struct sigaction action {};
  action.sa_handler = on_signal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int number : kWatchedSignals) sigaction(number, &action, nullptr);
}

ShutdownSignals::~ShutdownSignals() {
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  // Default actions return first, so on_signal cannot write to a closed descriptor.
  for (const int number : kWatchedSignals) sigaction(number, &action, nullptr);
  delete notifier_;
  close(g_pipe[0]);
  close(g_pipe[1]);
  g_pipe[0] = g_pipe[1] = -1;
}

void ShutdownSignals::set_exit_at_once(bool on) { g_exit_at_once = on ? 1 : 0; }

// Signals already queued merge into one emission: bytes 2 then 15 emit only 15.
void ShutdownSignals::read_pipe() {
  unsigned char byte = 0;
  int last = 0;
  while (read(g_pipe[0], &byte, 1) == 1) last = byte;
  if (last != 0) emit shutdown_requested(last);
}

}  // namespace lumora
