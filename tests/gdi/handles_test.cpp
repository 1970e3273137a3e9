/*
 * Checks the life of drawing handles: what a new context holds, which deletions are refused, and
 * that dead handles are rejected by each call that takes one. The count of live objects, compared
 * with its value at the start, shows leaks and early releases.
 */
#include <gtest/gtest.h>

#include "gdi/gdi_picture.h"

namespace orbelune {
namespace {

TEST(Handles, MemoryContextStartsWithWhiteBrushAndBlackPen) {
  const int before = LiveGdiObjects();
  const HDC dc = CreateCompatibleDC(0);
  const HBITMAP bitmap = CreateCompatibleBitmap(dc, 5, 5);
  const HGDIOBJ old = SelectObject(dc, bitmap);
  // The context already held a bitmap, which must be selected back before the new one can be
  // deleted.
  ASSERT_NE(old, 0u);
  BitBlt(dc, 0, 0, 5, 5, 0, 0, 0, BLACKNESS);
  Ellipse(dc, 0, 0, 5, 5);
  test::GdiPicture copy(5, 5);
  BitBlt(copy.dc(), 0, 0, 5, 5, dc, 0, 0, SRCCOPY);
  EXPECT_EQ(copy.At(2, 2), test::kWhite);
  EXPECT_EQ(copy.At(0, 2), test::kBlack);
  EXPECT_EQ(LiveGdiObjects(), before + 3);  // dc, bitmap, the copy's context
  EXPECT_EQ(DeleteObject(bitmap), 0) << "still selected";
  EXPECT_EQ(SelectObject(dc, old), bitmap);
  EXPECT_EQ(DeleteObject(bitmap), 1);
  EXPECT_EQ(DeleteDC(dc), 1);
  EXPECT_EQ(LiveGdiObjects(), before + 1);
}

TEST(Handles, UnknownAndDeletedHandlesFailWithZero) {
  const HDC dc = CreateCompatibleDC(0);
  const HBITMAP bitmap = CreateCompatibleBitmap(dc, 4, 4);
  const HBRUSH brush = CreateSolidBrush(0x123456);
  ASSERT_NE(dc, 0u);
  ASSERT_EQ(DeleteObject(bitmap), 1);
  ASSERT_EQ(DeleteObject(brush), 1);
  ASSERT_EQ(DeleteDC(dc), 1);
  // Three handles that were valid once, then zero and two values that no create call here
  // returned.
  const HGDIOBJ dead[] = {dc, bitmap, brush, 0u, 0xFFFFFFFFu, 0x0AB00001u};
  for (HGDIOBJ h : dead) {
    EXPECT_EQ(BitBlt(h, 0, 0, 1, 1, h, 0, 0, SRCCOPY), 0) << h;
    EXPECT_EQ(BitBlt(h, 0, 0, 1, 1, 0, 0, 0, BLACKNESS), 0) << h;
    EXPECT_EQ(Ellipse(h, 0, 0, 3, 3), 0) << h;
    EXPECT_EQ(SelectObject(h, h), 0u) << h;
    EXPECT_EQ(DeleteObject(h), 0) << h;
    EXPECT_EQ(DeleteDC(h), 0) << h;
    // Zero is replaced by 1, so this call is not tried with a null context.
    EXPECT_EQ(CreateCompatibleBitmap(h == 0 ? 1u : h, 2, 2), 0u) << h;
  }
  // A new object in the freed slot does not bring the old handle back.
  const HBRUSH again = CreateSolidBrush(0);
  EXPECT_NE(again, brush);
  EXPECT_EQ(DeleteObject(brush), 0);
  EXPECT_EQ(DeleteObject(again), 1);
}

TEST(Handles, ABitmapLivesInOneContextAtATime) {
  const HDC a = CreateCompatibleDC(0), b = CreateCompatibleDC(0);
  const HBITMAP bitmap = CreateCompatibleBitmap(a, 2, 2);
  const HGDIOBJ oldA = SelectObject(a, bitmap);
  EXPECT_EQ(SelectObject(b, bitmap), 0u);
  // Taking the bitmap out of `a` first is what allows its deletion.
  SelectObject(a, oldA);
  DeleteObject(bitmap);
  DeleteDC(a);
  DeleteDC(b);
}

TEST(Handles, ImpossibleBitmapsAreRefused) {
  EXPECT_EQ(CreateCompatibleBitmap(0, 0, 10), 0u);
  EXPECT_EQ(CreateCompatibleBitmap(0, -5, 10), 0u);
  // 2^40 pixels: a 32-bit product would wrap to 0 and make the size look harmless.
  EXPECT_EQ(CreateCompatibleBitmap(0, 1 << 20, 1 << 20), 0u);
}

TEST(Handles, DeletingAContextLetsItsBitmapGo) {
  const int before = LiveGdiObjects();
  const HDC dc = CreateCompatibleDC(0);
  const HBITMAP bitmap = CreateCompatibleBitmap(dc, 2, 2);
  SelectObject(dc, bitmap);
  EXPECT_EQ(DeleteDC(dc), 1);
  // The bitmap outlives the context but is no longer selected, so it can now be deleted, and the
  // count returns to its start.
  EXPECT_EQ(DeleteObject(bitmap), 1);
  EXPECT_EQ(LiveGdiObjects(), before);
}

}  // namespace
}  // namespace orbelune
