#pragma once
// Acts on the next modal window of a given class once it is open, from inside
// its own event loop: how tests answer the program's modal dialogs as a user
// would. A window that never opens fails the test instead of hanging it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <functional>
#include <memory>

namespace orbelune::test {

template <class Window>
void WhenModal(std::function<void(Window&)> act, int timeoutMs = 5000) {
  auto timer = std::make_shared<QTimer>();
  auto waited = std::make_shared<int>(0);
  timer->setInterval(10);
  QObject::connect(timer.get(), &QTimer::timeout, [timer, waited, act, timeoutMs] {
    if (auto* window = qobject_cast<Window*>(QApplication::activeModalWidget())) {
      timer->stop();
      act(*window);
      return;
    }
    *waited += 10;
    if (*waited >= timeoutMs) {
      timer->stop();
      ADD_FAILURE() << "no modal window of the expected class opened";
      if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
        dialog->reject();
    }
  });
  timer->start();
}

}  // namespace orbelune::test
