#include "platform/qt/dialog_owner.h"

#include <QApplication>
#include <QGuiApplication>
#include <QWidget>

namespace orbelune {
namespace {

QWidget* OwnWidget(HWND window) {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    // internalWinId() never creates a native window just to compare.
    if (w->internalWinId() == window) return w;
  }
  return nullptr;
}

// A window of another program can own the dialog only on the X server, and
// only while it exists; asking first keeps a bogus id from becoming an X error.
bool ForeignWindowExists(HWND window) {
  return QGuiApplication::platformName() == "xcb" && IsWindow(window) != 0;
}

}  // namespace

DialogOwner::DialogOwner(HWND window) {
  if (window == 0) return;
  widget_ = OwnWidget(window);
  if (!widget_ && ForeignWindowExists(window)) foreign_.reset(QWindow::fromWinId(window));
}

DialogOwner::~DialogOwner() = default;

void DialogOwner::Attach(QWidget& dialog) const {
  if (!foreign_) return;
  dialog.winId();  // the transient parent is a property of the native window
  if (QWindow* handle = dialog.windowHandle()) handle->setTransientParent(foreign_.get());
}

}  // namespace orbelune
