#include "platform/qt/dialog_owner.h"

#include <xcb/xcb.h>

#include <QApplication>
#include <QGuiApplication>
#include <QWidget>
#include <cstdlib>

namespace orbelune {
namespace {

QWidget* OwnWidget(HWND window) {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    // internalWinId() never creates a native window just to compare.
    if (w->internalWinId() == window) return w;
  }
  return nullptr;
}

// Asks the server on Qt's own connection, taking the error as a reply, so a
// bogus id is never reported as an X error.
bool ForeignWindowExists(HWND window) {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  if (!x11 || !x11->connection()) return false;
  xcb_connection_t* c = x11->connection();
  xcb_generic_error_t* error = nullptr;
  xcb_get_window_attributes_reply_t* reply =
      xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), &error);
  const bool exists = reply && !error;
  std::free(reply);
  std::free(error);
  return exists;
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
