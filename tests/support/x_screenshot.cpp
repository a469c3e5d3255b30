/*
 * Copies the root window of an X display into a Qt image pixel by pixel and writes it as a PNG,
 * returning false when the display, the grab or the write fails.
 */
#include "x_screenshot.h"

#include <QImage>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace lumora::test {

bool save_screenshot(const std::string& display_name, const std::filesystem::path& file) {
  Display* display = XOpenDisplay(display_name.c_str());
  if (!display) return false;
  const Window root = DefaultRootWindow(display);
  XWindowAttributes attributes{};
  XGetWindowAttributes(display, root, &attributes);
  XImage* shot =
      XGetImage(display, root, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
  bool saved = false;
  // Without a grab, saved stays false and the connection is still closed below.
  if (shot) {
    QImage picture(attributes.width, attributes.height, QImage::Format_RGB32);
    for (int y = 0; y < attributes.height; ++y) {
      auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
      for (int x = 0; x < attributes.width; ++x) {
        const unsigned long pixel = XGetPixel(shot, x, y);
        // The fixed shifts fit pixels with eight bits a channel, red highest: 0x2E8B57 gives 46,
        // 139 and 87.
        line[x] = qRgb((pixel & shot->red_mask) >> 16, (pixel & shot->green_mask) >> 8,
                       pixel & shot->blue_mask);
      }
    }
    XDestroyImage(shot);
    std::filesystem::create_directories(file.parent_path());
    saved = picture.save(QString::fromStdString(file.string()), "PNG");
  }
  XCloseDisplay(display);
  return saved;
}

}  // namespace lumora::test
