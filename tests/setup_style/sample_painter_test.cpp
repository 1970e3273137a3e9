#include "setup/sample_painter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace orbelune {
namespace {

// A box whose text is as wide as `widthPerPoint` pixels a point and as high as
// the size in points, and which applies sizes in steps of `step` points.
struct ScriptedBox : SampleSurface {
  int width = 177, height = 41;
  float widthPerPoint = 1, heightPerPoint = 1, step = 0;
  std::string face;
  bool bold = true, italic = false;
  float applied = 13.5f;
  COLORREF fore = 0;
  std::vector<float> requested;
  struct Printed {
    float x, y;
    COLORREF colour;
  };
  std::vector<Printed> printed;

  int Width() const override { return width; }
  int Height() const override { return height; }
  void SetFontName(const std::string& f) override { face = f; }
  void SetFontBold(bool b) override { bold = b; }
  void SetFontItalic(bool i) override { italic = i; }
  void SetFontSize(float points) override {
    requested.push_back(points);
    if (points < kSmallestSamplePoints) throw 0;  // never asked for
    applied = step > 0 ? std::round(points / step) * step : points;
  }
  float FontSize() const override { return applied; }
  float TextWidth(const std::string&) const override { return applied * widthPerPoint; }
  float TextHeight(const std::string&) const override { return applied * heightPerPoint; }
  void SetForeColor(COLORREF c) override { fore = c; }
  void Print(float x, float y, const std::string&) override { printed.push_back({x, y, fore}); }
};

Settings Message(const char* text, std::int16_t shadow, const char* colour = "255") {
  Settings s;
  s.UserText = text;
  s.UserFntNm = "Liberation Serif";
  s.UserFntBd = "0";
  s.UserFntIt = "True";
  s.UserColor = colour;
  s.ShadEnabl = shadow;
  return s;
}

TEST(FitSampleFontTest, StaysAt24WhenTheTextFits) {
  ScriptedBox box;
  box.widthPerPoint = 6;  // 144 pixels at 24 points: fits in 177 - 4
  FitSampleFont(box, "Hello");
  EXPECT_EQ(box.requested, std::vector<float>{24});
}

TEST(FitSampleFontTest, StepsOnePointBelowTheAppliedSizeUntilFourPixelsAreLeft) {
  ScriptedBox box;
  box.widthPerPoint = 10;  // needs 10 * size <= 173: 17.25 is the first that fits
  box.step = 0.75f;        // sizes are applied in steps of three quarters of a point
  FitSampleFont(box, "a longer message");
  const std::vector<float> expected{24, 23, 22.25f, 21.5f, 20.75f, 20, 19.25f, 18.5f, 17.75f, 17};
  ASSERT_EQ(box.requested.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_FLOAT_EQ(box.requested[i], expected[i]);
  EXPECT_FLOAT_EQ(box.applied, 17.25f);
  EXPECT_LE(box.TextWidth(""), 173);
}

TEST(FitSampleFontTest, ATextThatNeverFitsEndsAtTheSmallestSize) {
  ScriptedBox box;
  box.widthPerPoint = 1000;
  FitSampleFont(box, "far too long");
  EXPECT_FLOAT_EQ(box.applied, kSmallestSamplePoints);
  EXPECT_FLOAT_EQ(*std::min_element(box.requested.begin(), box.requested.end()), 1);

  ScriptedBox coarse;  // 1.5 points is one step above the smallest applied size
  coarse.widthPerPoint = 1000;
  coarse.step = 0.75f;
  FitSampleFont(coarse, "far too long");
  EXPECT_FLOAT_EQ(coarse.applied, 0.75f);
  EXPECT_FLOAT_EQ(*std::min_element(coarse.requested.begin(), coarse.requested.end()), 1);

  ScriptedBox stuck;  // a font that will not go below 20 points
  stuck.widthPerPoint = 1000;
  stuck.step = 20;
  FitSampleFont(stuck, "far too long");
  EXPECT_FLOAT_EQ(stuck.applied, 20);
}

TEST(PaintSampleTest, CentresWithRoundedTruncatedHalvesAndPutsTheShadowRightAndBelow) {
  const struct {
    int width, height;
    float widthPerPoint, heightPerPoint;  // at 24 points
    float x, top;
  } cases[] = {
      // w 177 -> 88; tw 100.8 -> 101 -> 50; h - th = 41 - 36 = 5 -> 2
      {177, 41, 4.2f, 1.5f, 38, 2},
      // tw 100.5 -> 100 (halves to even) -> 50; h - th = 4.5 -> 4 -> 2
      {177, 41, 4.1875f, 1.5208334f, 38, 2},
      // tw 101.5 -> 102 -> 51; h - th = 5.5 -> 6 -> 3
      {178, 41, 4.2291667f, 1.4791666f, 38, 3},
  };
  for (const auto& c : cases) {
    ScriptedBox box;
    box.width = c.width;
    box.height = c.height;
    box.widthPerPoint = c.widthPerPoint;
    box.heightPerPoint = c.heightPerPoint;
    PaintSample(box, Message("Hello", -1));
    ASSERT_EQ(box.printed.size(), 2u);
    EXPECT_EQ(box.printed[0].colour, 0x00C0C0C0u);
    EXPECT_FLOAT_EQ(box.printed[0].x, c.x);
    EXPECT_FLOAT_EQ(box.printed[0].y, c.top - 2);
    EXPECT_EQ(box.printed[1].colour, 255u);
    EXPECT_FLOAT_EQ(box.printed[1].x, c.x - 1);
    EXPECT_FLOAT_EQ(box.printed[1].y, c.top - 3);
  }
}

TEST(PaintSampleTest, TakesTheFontFromTheSettingsAndSkipsWhatDoesNotRead) {
  ScriptedBox box;
  box.widthPerPoint = 2;
  PaintSample(box, Message("Hi", 0));
  EXPECT_EQ(box.face, "Liberation Serif");
  EXPECT_FALSE(box.bold);
  EXPECT_TRUE(box.italic);
  ASSERT_EQ(box.printed.size(), 1u);  // no shadow
  EXPECT_EQ(box.printed[0].colour, 255u);

  // Bold that is no boolean keeps the box's bold; a colour that is no number
  // leaves the fore colour of the shadow, and the text is still printed.
  Settings odd = Message("Hi", 1, "blue");
  odd.UserFntBd = "heavy";
  ScriptedBox again;
  again.widthPerPoint = 2;
  PaintSample(again, odd);
  EXPECT_TRUE(again.bold);
  ASSERT_EQ(again.printed.size(), 2u);
  EXPECT_EQ(again.printed[1].colour, 0x00C0C0C0u);
}

}  // namespace
}  // namespace orbelune
