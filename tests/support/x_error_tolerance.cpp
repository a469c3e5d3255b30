#include "x_error_tolerance.h"

// Xlib only here, so the header brings none of its macros (None, Bool, Status) to the files
// that include it.
#include <X11/Xlib.h>

namespace lumora::test {

void tolerate_vanished_windows() {
  static const bool installed = [] {
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    return true;
  }();
  (void)installed;
}

}  // namespace lumora::test
