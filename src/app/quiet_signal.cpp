#include "app/quiet_signal.h"

#include <QGuiApplication>

namespace lumora {

namespace {

std::unique_ptr<X11FullScreenQuiet> full_screen_source() {
  // Under Wayland the X server sees only the X programs, so their full screen says nothing
  // about the desktop; only the X11 platform has a root window that tells.
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (x11 == nullptr || x11->connection() == nullptr) return nullptr;
  return std::make_unique<X11FullScreenQuiet>(x11->connection());
}

}  // namespace

QuietSignal::QuietSignal()
    : full_screen_(full_screen_source()), any_({full_screen_.get(), &do_not_disturb_}) {}

}  // namespace lumora
