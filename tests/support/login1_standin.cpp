// A stand-in for logind on a private bus, for the tests of the save before sleep and of the
// breaks held while another program keeps the desktop awake. It owns org.freedesktop.login1
// on the bus DBUS_SYSTEM_BUS_ADDRESS names and serves what Lumora uses of
// org.freedesktop.login1.Manager: Inhibit, answered like logind with the write end of a pipe
// whose closing releases the lock; ListInhibitors, answering the locks taken and held (with
// the taker's user and process, as logind does) and those of other programs listed in the
// file LOGIN1_STANDIN_INHIBITORS names, read at each call, one a line as
// "<what>|<who>|<why>|<mode>|<uid>|<pid>"; and the PrepareForSleep signal, sent on SIGUSR1
// (true: going to sleep) and SIGUSR2 (false: woken up).
//
// It reports on standard output, one line each:
//   ready
//   lock <n> taken: <what>|<who>|<why>|<mode>
//   lock <n> released
//   ListInhibitors <count>
//   PrepareForSleep <true|false>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusError>
#include <QDBusMetaType>
#include <QDBusUnixFileDescriptor>
#include <QFile>
#include <QList>
#include <QMap>
#include <QObject>
#include <QSocketNotifier>
#include <cstdio>

// One entry of ListInhibitors: a(ssssuu).
struct Inhibitor {
  QString what, who, why, mode;
  uint uid = 0;
  uint pid = 0;
};
Q_DECLARE_METATYPE(Inhibitor)

QDBusArgument& operator<<(QDBusArgument& out, const Inhibitor& lock) {
  out.beginStructure();
  out << lock.what << lock.who << lock.why << lock.mode << lock.uid << lock.pid;
  out.endStructure();
  return out;
}

const QDBusArgument& operator>>(const QDBusArgument& in, Inhibitor& lock) {
  in.beginStructure();
  in >> lock.what >> lock.who >> lock.why >> lock.mode >> lock.uid >> lock.pid;
  in.endStructure();
  return in;
}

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

// The other programs' locks the test lists in its file.
QList<Inhibitor> listed_inhibitors() {
  QList<Inhibitor> locks;
  QFile file(qEnvironmentVariable("LOGIN1_STANDIN_INHIBITORS"));
  if (file.fileName().isEmpty() || !file.open(QIODevice::ReadOnly)) return locks;
  for (const QByteArray& line : file.readAll().split('\n')) {
    const QList<QByteArray> fields = line.trimmed().split('|');
    if (fields.size() != 6) continue;
    locks.append({QString::fromUtf8(fields[0]), QString::fromUtf8(fields[1]),
                  QString::fromUtf8(fields[2]), QString::fromUtf8(fields[3]), fields[4].toUInt(),
                  fields[5].toUInt()});
  }
  return locks;
}

class Manager final : public QObject, protected QDBusContext {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")

 public slots:
  QList<Inhibitor> ListInhibitors() {
    QList<Inhibitor> locks = held_.values();
    locks.append(listed_inhibitors());
    report(QStringLiteral("ListInhibitors %1").arg(locks.size()));
    return locks;
  }

  QDBusUnixFileDescriptor Inhibit(const QString& what, const QString& who, const QString& why,
                                  const QString& mode) {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) return {};
    const int lock = ++locks_;
    const QString caller = message().service();
    QDBusConnectionInterface* bus = connection().interface();
    held_.insert(lock, {what, who, why, mode, bus->serviceUid(caller).value(),
                        bus->servicePid(caller).value()});
    report(QStringLiteral("lock %1 taken: %2|%3|%4|%5").arg(lock).arg(what, who, why, mode));
    // The lock lasts while any copy of the write end is open: the caller's is the last.
    auto* watch = new QSocketNotifier(ends[0], QSocketNotifier::Read, this);
    connect(watch, &QSocketNotifier::activated, this, [this, watch, lock, read_end = ends[0]] {
      char byte = 0;
      if (read(read_end, &byte, 1) > 0) return;
      watch->setEnabled(false);
      close(read_end);
      held_.remove(lock);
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
  QMap<int, Inhibitor> held_;
};

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  qDBusRegisterMetaType<Inhibitor>();
  qDBusRegisterMetaType<QList<Inhibitor>>();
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
