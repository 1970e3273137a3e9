/*
 * Checks the sums that centre a window, first as plain numbers through CenterOffsets and then on
 * widgets through CenterForm, which is judged only by where the widget ends up.
 */
#include "platform/center_offsets.h"
#include "platform/qt/center_form.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "core/runtime_error.h"

namespace orbelune {
namespace {

TEST(CenterOffsetsTest, HalfTheDifferenceTruncatedAndNeverNegative) {
  // 14400 less 7065 halves to 3667.5, cut to 3667. 65534 halves to 32767, the largest signed
  // 16-bit value, so that row sits right at the limit.
  const struct { double sw, sh, ww, wh; int left, top; } cases[] = {
      {1001, 1001, 0, 0, 500, 500},
      {14400, 10800, 7065, 2535, 3667, 4132},
      {1000, 1000, 3000, 5000, 0, 0},     // larger than the screen
      {65534, 100, 0, 0, 32767, 50},
  };
  for (const auto& c : cases) {
    const TwipOffsets o = CenterOffsets(c.sw, c.sh, c.ww, c.wh);
    EXPECT_EQ(o.left, c.left);
    EXPECT_EQ(o.top, c.top);
  }
}

TEST(CenterOffsetsTest, SixteenBitOverflowRaises) {
  try {
    // Half of 70000 is 35000, past 32767, so this has to raise before FAIL is reached.
    CenterOffsets(70000, 100, 0, 0);
    FAIL();
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.code, 6);
  }
}

TEST(CenterFormTest, CentresANormalWindowAndLeavesAMaximisedOne) {
  QWidget w;
  w.resize(300, 200);
  w.move(0, 0);
  CenterForm(w);
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  // Two pixels of slack absorb the rounding of halved sizes.
  EXPECT_NEAR(w.frameGeometry().center().x(), screen.center().x(), 2);
  EXPECT_NEAR(w.frameGeometry().center().y(), screen.center().y(), 2);

  QWidget m;
  m.move(7, 9);  // moving a window makes it normal again, so maximise afterwards
  m.setWindowState(Qt::WindowMaximized);
  const QPoint before = m.pos();
  CenterForm(m);
  EXPECT_EQ(m.pos(), before);
}

}  // namespace
}  // namespace orbelune
