// The break window on a desktop of two monitors side by side (the offscreen platform given
// two screens): it opens on the monitor that holds the pointer.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <QApplication>
#include <QCursor>
#include <QScreen>
#include <filesystem>
#include <fstream>
#include <string>

#include "breakwindow/frmMessage.h"
#include "window_test_world.h"

namespace lumora::test {
namespace {

// Must agree with the two screens that main() describes in its JSON. The left monitor covers x
// from 0 to 1023, so x = 1024 already belongs to the right one.
const QRect kLeftMonitor(0, 0, 1024, 768);
const QRect kRightMonitor(1024, 0, 1280, 1024);

TEST(BreakWindowOnTwoMonitors, OpensOnTheMonitorThatHoldsThePointer) {
  ASSERT_EQ(QGuiApplication::screens().size(), 2);
  WindowTestWorld world;
  frmMessage window(*world.engine, world.clock);
  const struct {
    const char* name;
    QPoint pointer;
    QRect monitor;
  } cases[] = {
      {"pointer on the second monitor", {1700, 900}, kRightMonitor},
      {"pointer on the first monitor", {200, 100}, kLeftMonitor},
      {"pointer on the second monitor's first pixel", {1024, 0}, kRightMonitor},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QCursor::setPos(c.pointer);
    // Without this check a cursor that did not move would let the case judge the wrong monitor.
    ASSERT_EQ(QCursor::pos(), c.pointer);
    BreakRequest request;
    request.breakType = kMicroPause;
    request.secsDuration = 20;
    window.open_break(request);
    EXPECT_TRUE(c.monitor.contains(window.frameGeometry()))
        << window.frameGeometry().x() << "," << window.frameGeometry().y();
    // QRect::center() rounds to whole pixels, hence the tolerance of one: the right monitor spans
    // 1024 to 2303, whose middle 1663.5 becomes 1663.
    EXPECT_LE(std::abs(window.frameGeometry().center().x() - c.monitor.center().x()), 1);
    // One window serves all the cases, so the break is ended before the next pointer position is
    // tried.
    window.btnCancel_Click();
  }
}

}  // namespace
}  // namespace lumora::test

// Two screens for the offscreen platform, described in a file of its own.
int main(int argc, char** argv) {
  const char* root = std::getenv("LUMORA_TEST_ROOT");
  // The process id keeps test programs that run at the same time from sharing a file.
  const std::filesystem::path config = std::filesystem::path(root ? root : "/tmp") /
                                       ("two-monitors-" + std::to_string(getpid()) + ".json");
  // The temporary stream is closed at the end of this statement, so the file is complete before Qt
  // reads it.
  std::ofstream(config)
      << R"({"screens": [)"
      << R"({"name": "left", "x": 0, "y": 0, "width": 1024, "height": 768, "logicalDpi": 96},)"
      << R"({"name": "right", "x": 1024, "y": 0, "width": 1280, "height": 1024, "logicalDpi": 96})"
      << "]}";
  // Has to precede the QApplication, whose constructor picks the platform plugin.
  setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config.string()).c_str(), 1);
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  const int result = RUN_ALL_TESTS();
  std::filesystem::remove(config);
  return result;
}
