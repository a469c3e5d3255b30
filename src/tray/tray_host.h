#pragma once

#include <QDBusConnection>

namespace lumora {

// Whether a StatusNotifierItem host is on the bus: the watcher is there and a host has
// registered with it.
bool status_notifier_host_registered(const QDBusConnection& bus);
// Whether an XEmbed notification area owns the tray selection of the default X screen.
bool xembed_tray_present();

}  // namespace lumora
