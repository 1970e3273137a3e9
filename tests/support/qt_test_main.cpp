// GoogleTest main with a QApplication. Tests run on Qt's offscreen platform
// unless their ctest environment names another (the X11 tests use xcb).
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "platform/linux/session_bus.h"

int main(int argc, char** argv) {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  // As the program does: outside a session with a message bus, the toolkit
  // on X would have one started that outlives the tests.
  orbelune::GoWithoutSessionBusWhenThereIsNone();
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
