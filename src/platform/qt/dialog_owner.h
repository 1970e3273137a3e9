#pragma once
// The owner of a dialog named by an X window id: one of our own top-level
// widgets, which then parents the dialog, or a window of another program,
// for which the dialog becomes transient. An id of 0, or one that names no
// window, leaves the dialog without an owner.
#include <QPointer>
#include <QWindow>
#include <memory>

#include "platform/user.h"

class QWidget;

namespace orbelune {

class DialogOwner {
 public:
  explicit DialogOwner(HWND window);
  ~DialogOwner();
  DialogOwner(const DialogOwner&) = delete;
  DialogOwner& operator=(const DialogOwner&) = delete;

  // Our own widget with this id, to be the dialog's parent; null otherwise.
  QWidget* widget() const { return widget_; }
  // Makes a foreign owner the dialog's transient parent (creating the
  // dialog's native window); does nothing for our own widget or no owner.
  void Attach(QWidget& dialog) const;

 private:
  QPointer<QWidget> widget_;
  std::unique_ptr<QWindow> foreign_;
};

}  // namespace orbelune
