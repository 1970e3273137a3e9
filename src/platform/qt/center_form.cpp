#include "platform/qt/center_form.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "platform/center_offsets.h"
#include "platform/linux/frame_extents.h"

namespace orbelune {

double TwipsPerPixel(const QWidget& widget) {
  const QScreen* screen = widget.screen();
  const double dpi = screen ? screen->logicalDotsPerInchY() : 96.0;
  return 1440.0 / (dpi > 0 ? dpi : 96.0);
}

namespace {

// The window's outer frame, and where its client area lies in it. The
// toolkit knows the frame once the window manager has framed the window;
// before (at load, when the window is centred) the manager is asked what it
// will add, and the toolkit, which does not know it, then places the client
// area.
struct Outer {
  QRect frame;
  QPoint client;  // the client area's offset to add to a frame's place
};

Outer OuterFrame(QWidget& window) {
  const QRect frame = window.frameGeometry();
  if (frame != window.geometry() || QGuiApplication::platformName() != "xcb") return {frame, {}};
  const auto extents = FrameExtentsOf(static_cast<HWND>(window.winId()));
  if (!extents) return {frame, {}};
  return {frame.adjusted(-extents->left, -extents->top, extents->right, extents->bottom),
          QPoint(extents->left, extents->top)};
}

}  // namespace

void CenterForm(QWidget& window) {
  const double tpp = TwipsPerPixel(window);
  const QScreen* screen = window.screen();
  const QRect screenRect = screen ? screen->geometry() : QRect(0, 0, 640, 480);
  const Outer outer = OuterFrame(window);
  const TwipOffsets offsets = CenterOffsets(screenRect.width() * tpp, screenRect.height() * tpp,
                                            outer.frame.width() * tpp, outer.frame.height() * tpp);
  if (window.windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)) return;
  window.move(QPoint(screenRect.left() + static_cast<int>(offsets.left / tpp),
                     screenRect.top() + static_cast<int>(offsets.top / tpp)) +
              outer.client);
}

}  // namespace orbelune
