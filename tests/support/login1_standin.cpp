// A stand-in for logind on a private bus, for the tests of the save before sleep. It owns
// org.freedesktop.login1 on the bus DBUS_SYSTEM_BUS_ADDRESS names and serves what Lumora
// uses of org.freedesktop.login1.Manager: Inhibit, answered like logind with the write end
// of a pipe whose closing releases the lock, and the PrepareForSleep signal, sent on SIGUSR1
// (true: going to sleep) and SIGUSR2 (false: woken up).
//
// It reports on standard output, one line each:
//   ready
//   lock <n> taken: <what>|<who>|<why>|<mode>
//   lock <n> released
//   PrepareForSleep <true|false>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusError>
#include <QDBusUnixFileDescriptor>
#include <QObject>
#include <QSocketNotifier>
#include <cstdio>

namespace {

int g_signal_pipe[2] = {-1, -1};

void on_signal(int number) {
  const char byte = static_cast<char>(number);
  [[maybe_unused]] const auto written = write(g_signal_pipe[1], &byte, 1);
}

void report(const QString& line) {
  std::printf("%s\n", line.toUtf8().constData());
  std::fflush(stdout);
}

class Manager final : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")

 public slots:
  QDBusUnixFileDescriptor Inhibit(const QString& what, const QString& who, const QString& why,
                                  const QString& mode) {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) return {};
    const int lock = ++locks_;
    report(QStringLiteral("lock %1 taken: %2|%3|%4|%5").arg(lock).arg(what, who, why, mode));
    // The lock lasts while any copy of the write end is open: the caller's is the last.
    auto* watch = new QSocketNotifier(ends[0], QSocketNotifier::Read, this);
    connect(watch, &QSocketNotifier::activated, this, [watch, lock, read_end = ends[0]] {
      char byte = 0;
      if (read(read_end, &byte, 1) > 0) return;
      watch->setEnabled(false);
      close(read_end);
      report(QStringLiteral("lock %1 released").arg(lock));
      watch->deleteLater();
    });
    QDBusUnixFileDescriptor answer(ends[1]);  // a copy of its own
    close(ends[1]);
    return answer;
  }

 signals:
  void PrepareForSleep(bool start);

 private:
  int locks_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (pipe2(g_signal_pipe, O_CLOEXEC) != 0) return 1;
  signal(SIGUSR1, on_signal);
  signal(SIGUSR2, on_signal);

  QDBusConnection bus = QDBusConnection::systemBus();
  if (!bus.isConnected()) {
    report(QStringLiteral("no bus: ") + bus.lastError().message());
    return 1;
  }
  Manager manager;
  if (!bus.registerObject(QStringLiteral("/org/freedesktop/login1"), &manager,
                          QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals) ||
      !bus.registerService(QStringLiteral("org.freedesktop.login1"))) {
    report(QStringLiteral("cannot serve: ") + bus.lastError().message());
    return 1;
  }

  QSocketNotifier signals_arriving(g_signal_pipe[0], QSocketNotifier::Read);
  QObject::connect(&signals_arriving, &QSocketNotifier::activated, &manager, [&manager] {
    char number = 0;
    if (read(g_signal_pipe[0], &number, 1) != 1) return;
    const bool start = number == SIGUSR1;
    emit manager.PrepareForSleep(start);
    report(QStringLiteral("PrepareForSleep ") + (start ? "true" : "false"));
  });
  report(QStringLiteral("ready"));
  return app.exec();
}

#include "login1_standin.moc"
