// The cursor display count and the screen pointer share one override cursor.
#include <gtest/gtest.h>

#include <QCursor>
#include <QGuiApplication>

#include "platform/pointer.h"
#include "platform/user.h"

namespace orbelune {
namespace {

// Reads back Qt's override cursor to check how ShowCursor's count and SetScreenPointer combine. A
// count below 0 blanks the pointer; from 0 up the screen pointer set last shows again. The count
// is shared by the whole process, so both tests bring it back to 0 for the next one.
Qt::CursorShape Override() {
  const QCursor* c = QGuiApplication::overrideCursor();
  return c ? c->shape() : Qt::LastCursor;  // LastCursor: none
}

TEST(ShowCursorTest, BelowZeroNoWindowShowsAPointerWhateverTheScreenPointer) {
  SetScreenPointer(PointerShape::Hourglass);
  EXPECT_EQ(ShowCursor(false), -1);
  EXPECT_EQ(Override(), Qt::BlankCursor);
  SetScreenPointer(PointerShape::Default);  // the show's activation does this
  EXPECT_EQ(Override(), Qt::BlankCursor);
  SetScreenPointer(PointerShape::Hourglass);
  EXPECT_EQ(ShowCursor(true), 0);
  EXPECT_EQ(Override(), Qt::WaitCursor);
  SetScreenPointer(PointerShape::Default);
  EXPECT_EQ(Override(), Qt::LastCursor);
}

TEST(ShowCursorTest, TheCountGoesAsFarAsItIsDrivenAndBackAgain) {
  for (int i = 1; i <= 7; ++i) EXPECT_EQ(ShowCursor(false), -i);
  EXPECT_EQ(Override(), Qt::BlankCursor);
  for (int i = -6; i <= 6; ++i) EXPECT_EQ(ShowCursor(true), i);
  EXPECT_EQ(Override(), Qt::LastCursor);
  // Counts from 6 back down to 0.
  while (ShowCursor(false) > 0) {
  }
}

}  // namespace
}  // namespace orbelune
