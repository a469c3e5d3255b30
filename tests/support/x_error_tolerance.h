#pragma once

namespace lumora::test {

// Windows of the program under test come and go while a test looks at them: a window
// listed a moment ago may be gone by the next request. Xlib's default error handler would
// end the test program then, so report such errors as failed calls instead.
void tolerate_vanished_windows();

}  // namespace lumora::test
