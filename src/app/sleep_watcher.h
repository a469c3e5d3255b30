#pragma once

#include <QDBusConnection>
#include <QObject>
#include <functional>
#include <ostream>

namespace lumora {

// Saves the day before the machine sleeps, so a battery that dies in the night loses
// nothing: logind announces the sleep with PrepareForSleep(true) on the system bus. A delay
// inhibitor lock, taken at start and again after each wake-up, makes logind wait for the
// save; it is released the moment the save is done. Without a system bus or logind nothing
// is watched and one line on the error stream says so.
class SleepWatcher final : public QObject {
  Q_OBJECT

 public:
  // `save` runs when the machine is about to sleep; a failure it throws is written to
  // `errors`, which must outlive the watcher.
  SleepWatcher(QDBusConnection bus, std::function<void()> save, std::ostream& errors,
               QObject* parent = nullptr);
  ~SleepWatcher() override;
  SleepWatcher(const SleepWatcher&) = delete;
  SleepWatcher& operator=(const SleepWatcher&) = delete;

  // Whether logind's announcements reach the watcher.
  bool watching() const { return watching_; }
  // Whether a delay lock is held now.
  bool holds_lock() const { return lock_fd_ >= 0; }

 signals:
  // The machine has woken up (PrepareForSleep(false)).
  void woke();

 private slots:
  void PrepareForSleep(bool start);

 private:
  bool logind_present();
  void take_lock();
  void release_lock();

  QDBusConnection bus_;
  std::function<void()> save_;
  std::ostream& errors_;
  bool watching_ = false;
  bool sleeping_ = false;
  bool lock_pending_ = false;
  bool lock_refusal_reported_ = false;
  int lock_fd_ = -1;
};

}  // namespace lumora
