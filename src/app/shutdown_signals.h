#pragma once

#include <QObject>

class QSocketNotifier;

namespace lumora {

// Turns SIGTERM, SIGINT and SIGHUP into a Qt signal delivered by the event loop, so the
// orderly shutdown never runs inside a signal handler: the handler only writes the signal
// number into a pipe that a QSocketNotifier watches. One instance per process.
class ShutdownSignals final : public QObject {
  Q_OBJECT

 public:
  // Installs the handlers; throws std::runtime_error when the pipe cannot be made.
  explicit ShutdownSignals(QObject* parent = nullptr);
  ~ShutdownSignals() override;

  // While on, a watched signal ends the process at once from the handler (status 128 +
  // the signal's number) instead of going through the event loop: for the start, where
  // the thread may be busy for seconds (a locked database) or in a box of its own, and
  // where nothing is yet unsaved.
  static void set_exit_at_once(bool on);

 signals:
  // One of the watched signals arrived; signal_number says which.
  void shutdown_requested(int signal_number);

 private:
  void read_pipe();

  QSocketNotifier* notifier_ = nullptr;
};

}  // namespace lumora
