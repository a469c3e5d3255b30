/*
 * Checks that QtTopMostService finds a shown widget by its window handle and switches its
 * stays-on-top flag both ways.
 */
#include "qtservices/qt_topmost.h"

#include <gtest/gtest.h>

#include <QWidget>

namespace lumora::test {
namespace {

TEST(QtTopMostServiceTest, SetsAndClearsTheStaysOnTopHint) {
  QtTopMostService service;
  QWidget widget;
  widget.show();
  const auto handle = static_cast<WindowHandle>(widget.winId());
  EXPECT_NE(service.set_topmost(handle, true), 0);
  EXPECT_TRUE(widget.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  // QWidget::setWindowFlags hides a widget, so a switch must end with it shown again.
  EXPECT_TRUE(widget.isVisible());
  EXPECT_NE(service.set_topmost(handle, false), 0);
  EXPECT_FALSE(widget.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_TRUE(widget.isVisible());
  EXPECT_EQ(service.set_topmost(handle + 0x100000, true), 0);
}

}  // namespace
}  // namespace lumora::test
