#include "app/sleep_watcher.h"

#include <fcntl.h>
#include <unistd.h>

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusUnixFileDescriptor>
#include <exception>

namespace lumora {
namespace {

const QString kLogind = QStringLiteral("org.freedesktop.login1");
const QString kLogindPath = QStringLiteral("/org/freedesktop/login1");
const QString kLogindManager = QStringLiteral("org.freedesktop.login1.Manager");

}  // namespace

SleepWatcher::SleepWatcher(QDBusConnection bus, std::function<void()> save, std::ostream& errors,
                           QObject* parent)
    : QObject(parent), bus_(std::move(bus)), save_(std::move(save)), errors_(errors) {
  if (!bus_.isConnected()) {
    errors_ << "lumora: no system bus (" << bus_.lastError().message().toStdString()
            << "); the day is not saved before the machine sleeps\n";
    return;
  }
  if (!logind_present()) {
    errors_ << "lumora: logind is not on the system bus; the day is not saved before the "
               "machine sleeps\n";
    return;
  }
  // Naming the service makes Qt accept the signal only from the name's owner, not from any
  // client of the bus.
  watching_ = bus_.connect(kLogind, kLogindPath, kLogindManager, QStringLiteral("PrepareForSleep"),
                           this, SLOT(PrepareForSleep(bool)));
  if (!watching_) {
    errors_ << "lumora: logind's sleep announcements cannot be followed ("
            << bus_.lastError().message().toStdString()
            << "); the day is not saved before the machine sleeps\n";
    return;
  }
  take_lock();
}

SleepWatcher::~SleepWatcher() { release_lock(); }

bool SleepWatcher::logind_present() {
  QDBusConnectionInterface* daemon = bus_.interface();
  if (!daemon) return false;
  if (daemon->isServiceRegistered(kLogind).value()) return true;
  return daemon->activatableServiceNames().value().contains(kLogind);
}

void SleepWatcher::PrepareForSleep(bool start) {
  if (!start) {
    sleeping_ = false;
    take_lock();
    emit woke();
    return;
  }
  sleeping_ = true;
  try {
    save_();
  } catch (const std::exception& error) {
    errors_ << "lumora: the day could not be saved before the machine sleeps: " << error.what()
            << '\n';
  }
  release_lock();
}

void SleepWatcher::take_lock() {
  if (lock_fd_ >= 0 || lock_pending_) return;
  QDBusMessage call = QDBusMessage::createMethodCall(kLogind, kLogindPath, kLogindManager,
                                                     QStringLiteral("Inhibit"));
  call << QStringLiteral("sleep") << QStringLiteral("Lumora")
       << tr("Saving the day's keyboard usage") << QStringLiteral("delay");
  // Asked without waiting: a slow logind must not hold up the heartbeat.
  lock_pending_ = true;
  auto* pending = new QDBusPendingCallWatcher(bus_.asyncCall(call), this);
  connect(pending, &QDBusPendingCallWatcher::finished, this,
          [this](QDBusPendingCallWatcher* watcher) {
            lock_pending_ = false;
            {
              const QDBusPendingReply<QDBusUnixFileDescriptor> reply = *watcher;
              if (reply.isError()) {
                if (!lock_refusal_reported_) {
                  errors_ << "lumora: logind gave no sleep delay lock ("
                          << reply.error().message().toStdString()
                          << "); the day is still saved when the machine goes to sleep\n";
                  lock_refusal_reported_ = true;
                }
              } else if (!sleeping_) {
                // Our own copy: the reply's is closed with the reply, and only this one keeps
                // logind waiting.
                lock_fd_ = fcntl(reply.value().fileDescriptor(), F_DUPFD_CLOEXEC, 0);
              }
              // A lock that arrives while the machine is already going to sleep is dropped with the
              // reply, so logind does not wait for it.
            }
            watcher->deleteLater();
          });
}

void SleepWatcher::release_lock() {
  if (lock_fd_ < 0) return;
  close(lock_fd_);
  lock_fd_ = -1;
}

}  // namespace lumora
