#include "setup/qt/sample_box.h"

#include <gtest/gtest.h>

#include <QImage>

namespace orbelune {
namespace {

// The sample box at its place in the dialog: 2655 x 615 twips at 96 dots an inch.
struct SampleBoxTest : ::testing::Test {
  Settings settings;
  SampleBox box{settings};
  SampleBoxTest() {
    settings.UserText = "Hi";
    settings.UserFntNm = "Liberation Serif";
    settings.UserFntBd = "True";
    settings.UserFntIt = "0";
    settings.UserColor = "255";  // red
    box.resize(177, 41);
  }
  QImage Render() { return box.grab().toImage().convertToFormat(QImage::Format_RGB32); }
};

TEST_F(SampleBoxTest, AShortMessageIsDrawnAt24Points) {
  Render();
  EXPECT_FLOAT_EQ(box.FontSize(), 24);
}

TEST_F(SampleBoxTest, ALongMessageShrinksUntilItLeavesFourPixelsAndAHopelessOneEndsSmallest) {
  settings.UserText = "A message far too long for the little sample box";
  Render();
  EXPECT_LT(box.FontSize(), 24);
  EXPECT_GT(box.FontSize(), 4);
  EXPECT_LE(box.TextWidth(settings.UserText), 177 - 4);
  EXPECT_LE(box.TextHeight(settings.UserText), 41 - 4);

  settings.UserText = std::string(2000, 'W');
  Render();
  EXPECT_FLOAT_EQ(box.FontSize(), kSmallestSamplePoints);
}

// The pixels of the sample: with the shadow on, every pixel that the text
// leaves black in the plain sample shows the text's coverage one pixel up and
// to the left, in grey.
TEST_F(SampleBoxTest, TheShadowIsTheTextInGreyOnePixelRightAndDown) {
  const QImage plain = Render();
  settings.ShadEnabl = -1;
  const QImage shadowed = Render();
  int fullGrey = 0, checked = 0;
  const QRect inside = box.contentsRect().adjusted(1, 1, 0, 0);
  for (int y = inside.top(); y <= inside.bottom(); ++y) {
    for (int x = inside.left(); x <= inside.right(); ++x) {
      if (plain.pixel(x, y) != qRgb(0, 0, 0)) continue;
      const int text = qRed(plain.pixel(x - 1, y - 1));  // coverage 0..255
      const QRgb s = shadowed.pixel(x, y);
      ASSERT_TRUE(qRed(s) == qGreen(s) && qGreen(s) == qBlue(s)) << x << "," << y;
      EXPECT_NEAR(qGreen(s), text * 0xC0 / 255, 2) << x << "," << y;
      fullGrey += s == qRgb(0xC0, 0xC0, 0xC0);
      ++checked;
    }
  }
  EXPECT_GT(checked, 1000);
  EXPECT_GT(fullGrey, 20);
  // The text itself is the message colour and no grey copy shows without the shadow.
  EXPECT_TRUE(plain.allGray() == false);
  bool anyGrey = false;
  for (int y = 0; y < plain.height(); ++y)
    for (int x = 0; x < plain.width(); ++x) anyGrey |= plain.pixel(x, y) == qRgb(0xC0, 0xC0, 0xC0);
  EXPECT_FALSE(anyGrey);
}

TEST_F(SampleBoxTest, AnEmptyMessageLeavesTheBoxBlack) {
  settings.UserText.clear();
  settings.ShadEnabl = -1;
  const QImage image = Render();
  const QRect inside = box.contentsRect();
  for (int y = inside.top(); y <= inside.bottom(); ++y)
    for (int x = inside.left(); x <= inside.right(); ++x)
      ASSERT_EQ(image.pixel(x, y), qRgb(0, 0, 0)) << x << "," << y;
}

}  // namespace
}  // namespace orbelune
