/*
 * Checks how the recorder's command line becomes either a RecordRequest or a message saying why it
 * was refused. ParseRecordRequest returns both in one variant, so the tests ask which alternative
 * it holds before they read it. The size tests meet at the limit from both sides. WhyNotWritable
 * is tried separately on real paths.
 */
#include "hosts/qt/record_request.h"

#include <gtest/gtest.h>

#include "support/test_support.h"

namespace orbelune {
namespace {

TEST(RecordRequest, DefaultsAndOptions) {
  auto parsed = ParseRecordRequest({"--record", "a.webp"});
  // A refusal must stop the test here, since std::get would throw on the other alternative.
  ASSERT_TRUE(std::holds_alternative<RecordRequest>(parsed));
  RecordRequest r = std::get<RecordRequest>(parsed);
  EXPECT_EQ(r.path, "a.webp");
  EXPECT_EQ(r.frames, 300);
  EXPECT_EQ(r.width, 1280);
  EXPECT_EQ(r.height, 720);
  // A name without an extension passes, the case of .webp does not matter, and the dot in folder.d
  // is not taken for an extension.
  for (const char* name : {"clip", "Show.WebP", "folder.d/clip"})
    EXPECT_TRUE(std::holds_alternative<RecordRequest>(ParseRecordRequest({"--record", name})))
        << name;
  parsed = ParseRecordRequest({"--record", "b.webp", "--size", "640x360", "--frames", "12"});
  ASSERT_TRUE(std::holds_alternative<RecordRequest>(parsed));
  r = std::get<RecordRequest>(parsed);
  EXPECT_EQ(r.frames, 12);
  EXPECT_EQ(r.width, 640);
  EXPECT_EQ(r.height, 360);
}

TEST(RecordRequest, RefusesWhatItCannotDo) {
  struct Case {
    std::vector<std::string> args;
    std::string says;
  };
  // An option right after --record does not count as a file name. Sizes must pass a limit per side
  // and one on the area: 16383x507 is 8306181 pixels, over 8294400 although neither side alone is
  // refused.
  const Case cases[] = {
      {{"--record"}, "name the file"},
      {{"--record", "--frames", "3"}, "name the file"},
      {{"--record", "a.webp", "--size", "52x300"}, "too small"},
      {{"--record", "a.webp", "--size", "300x52"}, "too small"},
      {{"--record", "a.webp", "--size", "20000x300"}, "too large"},
      {{"--record", "a.webp", "--size", "16383x16383"}, "at most 8294400 pixels (3840x2160)"},
      {{"--record", "a.webp", "--size", "3841x2160"}, "at most 8294400 pixels"},
      {{"--record", "a.webp", "--size", "16383x507"}, "at most 8294400 pixels"},
      {{"--record", "a.webp", "--size", "wide"}, "--size takes"},
      {{"--record", "a.webp", "--frames", "0"}, "--frames takes"},
      {{"--record", "a.webp", "--frames", "12x"}, "--frames takes"},
      {{"--record", "a.webp", "--frames"}, "needs a value"},
      {{"--record", "a.webp", "--loud", "1"}, "unknown option"},
      {{"--record", "x.gif"}, "name the file .webp"},
      {{"--record", "show.webp.png"}, "name the file .webp"},
  };
  for (const Case& c : cases) {
    const auto parsed = ParseRecordRequest(c.args);
    ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << c.args.back();
    EXPECT_NE(std::get<std::string>(parsed).find(c.says), std::string::npos)
        << std::get<std::string>(parsed);
  }
}

TEST(RecordRequest, TakesSizesUpToTheLimit) {
  // 16383x506 is 8289798 pixels, just within the area limit; 53 is one more than the refused side
  // of 52.
  for (const char* size : {"3840x2160", "2160x3840", "16383x506", "53x16383"}) {
    const auto parsed = ParseRecordRequest({"--record", "a.webp", "--size", size});
    EXPECT_TRUE(std::holds_alternative<RecordRequest>(parsed)) << size;
  }
}

TEST(RecordRequest, WritablePaths) {
  test::TempDir dir;
  // The result is true when there is an obstacle: here a folder in place of the file, then a
  // missing parent folder.
  EXPECT_FALSE(WhyNotWritable(dir.file("clip.webp")));
  EXPECT_TRUE(WhyNotWritable(dir.path().string()));
  EXPECT_TRUE(WhyNotWritable(dir.file("missing/clip.webp")));
}

}  // namespace
}  // namespace orbelune
