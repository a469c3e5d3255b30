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

 signals:
  // One of the watched signals arrived; signal_number says which.
  void shutdown_requested(int signal_number);

 private:
  void read_pipe();

  QSocketNotifier* notifier_ = nullptr;
};

}  // namespace lumora
