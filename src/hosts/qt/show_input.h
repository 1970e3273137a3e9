#pragma once
// What the windows of the full-screen show hand to the show: every key,
// button and pointer move on any of them, and close requests from outside.
#include <QPointF>

class QEvent;
class QWidget;

namespace orbelune {

class ShowInput {
 public:
  // Input on `window` (an event of it or of a child at `offset` inside it):
  // true when the show took it.
  virtual bool TakeInput(QEvent* e, QPointF offset, const QWidget& window) = 0;
  // Asks to end the show, as a key does.
  virtual void RequestClose() = 0;

 protected:
  ~ShowInput() = default;
};

}  // namespace orbelune
