/*
 * Detects a place to show a tray icon in two independent ways, by asking the session's D-Bus
 * watcher or the X server, and answers false whenever a step fails.
 */
#include "tray/tray_host.h"

#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QGuiApplication>
#include <QString>
#include <string>

#include <X11/Xlib.h>

namespace lumora {

namespace {

const QString kWatcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString kWatcherPath = QStringLiteral("/StatusNotifierWatcher");

}  // namespace

bool status_notifier_host_registered(const QDBusConnection& bus) {
  if (!bus.isConnected()) return false;
  const QDBusConnectionInterface* daemon = bus.interface();
  // A failed call yields a default reply value of false, so it counts as no watcher.
  if (!daemon || !daemon->isServiceRegistered(kWatcherService).value()) return false;
  QDBusInterface watcher(kWatcherService, kWatcherPath, kWatcherService, bus);
  // A watcher can run without any host, so its presence alone is not enough.
  return watcher.isValid() && watcher.property("IsStatusNotifierHostRegistered").toBool();
}

bool xembed_tray_present() {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return false;
  auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
  if (!x11 || !x11->display()) return false;
  Display* display = x11->display();
  // Each screen has its own selection: screen 0 gives "_NET_SYSTEM_TRAY_S0".
  const std::string selection = "_NET_SYSTEM_TRAY_S" + std::to_string(DefaultScreen(display));
  const Atom atom = XInternAtom(display, selection.c_str(), False);
  return XGetSelectionOwner(display, atom) != None;
}

}  // namespace lumora
