// A covered window's children go while it is still a CoveredWindow: the
// surface that covers it tells it as it goes, and from the toolkit's widget
// destructor it would tell a window already down to its QWidget part.
#include "platform/qt/covered_window.h"

#include <gtest/gtest.h>

#include <QWidget>

namespace orbelune {
namespace {

// Notes, as it goes, whether its parent is still a CoveredWindow.
class Witness : public QWidget {
 public:
  Witness(QWidget* parent, bool& parentWasCovered) : QWidget(parent), seen_(parentWasCovered) {}
  ~Witness() override { seen_ = dynamic_cast<CoveredWindow*>(parentWidget()) != nullptr; }
  Witness(const Witness&) = delete;
  Witness& operator=(const Witness&) = delete;

 private:
  bool& seen_;
};

TEST(CoveredWindow, ItsChildrenGoWhileItIsStillOne) {
  bool parentWasCovered = false;
  {
    CoveredWindow window;
    new Witness(&window, parentWasCovered);  // owned by the window
  }
  EXPECT_TRUE(parentWasCovered);
}

}  // namespace
}  // namespace orbelune
