/*
 * Sets a dialog's owner through SetWindowWord and reads the result back from Qt's transient
 * parent. Calls that name an unknown window or another index must return 0 and leave the owner
 * alone.
 */
#include <gtest/gtest.h>

#include <QDialog>
#include <QWindow>

#include "platform/user.h"

namespace orbelune {
namespace {

// winId() creates the native window if there is none yet, so windowHandle() can be used afterwards
// even on a widget that was not shown.
HWND Id(QWidget& widget) { return static_cast<HWND>(widget.winId()); }

TEST(SetWindowWordTest, TheOwnerIsTheTransientParentAndThePreviousOneIsReturned) {
  QWidget first, second;
  QDialog owned;
  EXPECT_EQ(SetWindowWord(Id(owned), GWW_HWNDPARENT, Id(first)), 0u);
  owned.show();  // showing keeps the owner
  EXPECT_EQ(owned.windowHandle()->transientParent(), first.windowHandle());
  EXPECT_EQ(SetWindowWord(Id(owned), GWW_HWNDPARENT, Id(second)), Id(first));
  EXPECT_EQ(owned.windowHandle()->transientParent(), second.windowHandle());
  EXPECT_EQ(SetWindowWord(Id(owned), GWW_HWNDPARENT, 0), Id(second));
  EXPECT_EQ(owned.windowHandle()->transientParent(), nullptr);
}

TEST(SetWindowWordTest, UnknownWindowsAndOtherIndexesChangeNothing) {
  QWidget owner;
  QDialog owned;
  const HWND id = Id(owned);
  EXPECT_EQ(SetWindowWord(id, -4, Id(owner)), 0u);
  EXPECT_EQ(SetWindowWord(0x7FFFFFF0u, GWW_HWNDPARENT, Id(owner)), 0u);
  EXPECT_EQ(SetWindowWord(id, GWW_HWNDPARENT, 0x7FFFFFF0u), 0u);
  EXPECT_EQ(owned.windowHandle()->transientParent(), nullptr);
}

}  // namespace
}  // namespace orbelune
