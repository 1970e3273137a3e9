/*
 * Runs the recorder inside the test process and judges it by its exit status, its standard error
 * and the file it leaves. Written animations are read back with libwebp's decoder, so size, timing
 * and picture are checked on the finished file. Settings reach the recorder through the shared
 * TheProgram(), not the arguments. A test that records therefore sets them first, or the values of
 * an earlier test, such as the speed of 110, would carry over.
 */
#include "hosts/recorder.h"
#include "settings/settings_file.h"

#include <gtest/gtest.h>
#include <webp/demux.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "process/program.h"
#include "support/test_support.h"

namespace orbelune {
namespace {

struct Animation {
  int frames = 0, width = 0, height = 0, lastTimestamp = 0;
  int litPixelsInLastFrame = 0;
};

// Plays the whole animation and keeps the totals. Bytes that libwebp cannot open give an Animation
// of zeros, so the callers' checks fail instead of crashing.
Animation Decode(const std::string& bytes) {
  Animation a;
  WebPData data{reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()};
  WebPAnimDecoderOptions options;
  WebPAnimDecoderOptionsInit(&options);
  options.color_mode = MODE_BGRA;
  WebPAnimDecoder* decoder = WebPAnimDecoderNew(&data, &options);
  if (!decoder) return a;
  WebPAnimInfo info;
  WebPAnimDecoderGetInfo(decoder, &info);
  a.width = static_cast<int>(info.canvas_width);
  a.height = static_cast<int>(info.canvas_height);
  // The decoder owns this buffer and sets it for each frame. It stays null if no frame is decoded,
  // which the counting loop allows for.
  std::uint8_t* pixels = nullptr;
  while (WebPAnimDecoderHasMoreFrames(decoder) &&
         WebPAnimDecoderGetNext(decoder, &pixels, &a.lastTimestamp)) {
    ++a.frames;
  }
  // Must run before the decoder is deleted, which frees the pixels. A pixel is lit if one of its
  // three colour bytes is not zero; the fourth, alpha, is ignored.
  for (int i = 0; pixels && i < a.width * a.height; ++i) {
    a.litPixelsInLastFrame += (pixels[4 * i] | pixels[4 * i + 1] | pixels[4 * i + 2]) != 0;
  }
  WebPAnimDecoderDelete(decoder);
  return a;
}

// A fresh installation's settings with the shadow on.
Settings Defaults() {
  Settings s = DefaultSettings();
  s.ShadEnabl = -1;
  return s;
}

TEST(Recorder, WritesAnAnimationAtSixtyFramesASecond) {
  test::TempDir dir;
  TheProgram().settings = Defaults();
  const std::string path = dir.file("show.webp");
  ASSERT_EQ(RunRecorder({"--record", path, "--frames", "30", "--size", "160x90"}), 0);
  const Animation a = Decode(test::ReadFile(path));
  // Frames that repeat the one before are merged into it; the animation lasts
  // 30 sixtieths of a second all the same.
  EXPECT_GT(a.frames, 15);
  EXPECT_LE(a.frames, 30);
  EXPECT_EQ(a.width, 160);
  EXPECT_EQ(a.height, 90);
  // The decoder gives the time at which a frame ends, in milliseconds: 30 / 60 s is 500, however
  // many frames were merged.
  EXPECT_EQ(a.lastTimestamp, 500);
  EXPECT_GT(a.litPixelsInLastFrame, 10);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1)
      << "nothing but the animation is left in the folder";
}

// What a statement writes to standard error while it runs.
template <class Statement>
std::string ErrorOutputOf(Statement&& statement) {
  test::TempDir dir;
  // Text still buffered from before must go to the real standard error, not into the file.
  std::fflush(stderr);
  // The redirection works on the descriptor, so it also catches output that bypasses stdio; the
  // duplicate is kept to restore it afterwards.
  const int saved = ::dup(STDERR_FILENO);
  const int file = ::open(dir.file("stderr").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  ::dup2(file, STDERR_FILENO);
  ::close(file);
  statement();
  // Flushed while the descriptor still points to the file, or buffered output would miss the
  // capture.
  std::fflush(stderr);
  ::dup2(saved, STDERR_FILENO);
  ::close(saved);
  return test::ReadFile(dir.file("stderr"));
}

// A hand-edited speed that makes every object of every frame divide by zero
// is told once, and the recording is made all the same.
TEST(Recorder, AStatementThatFailsEveryFrameIsToldOnce) {
  test::TempDir dir;
  TheProgram().settings = Defaults();
  TheProgram().settings.Playspeed = 110;
  const std::string path = dir.file("show.webp");
  int status = -1;
  const std::string errors = ErrorOutputOf([&] {
    status = RunRecorder({"--record", path, "--frames", "20", "--size", "160x90"});
  });
  EXPECT_EQ(status, 0);
  const std::string line = "orbelune: Module1 - Show Image: error 11: Division by zero\n";
  EXPECT_NE(errors.find(line), std::string::npos) << errors;
  // The first and last occurrence are the same, so the line appears once. Were it absent, both
  // would be npos and equal too, hence the check before.
  EXPECT_EQ(errors.find(line), errors.rfind(line)) << errors;
  const Animation a = Decode(test::ReadFile(path));
  EXPECT_GE(a.frames, 1);
  EXPECT_EQ(a.width, 160);
}

TEST(Recorder, RefusesTooSmallAndUnwritableWithoutLeavingAFile) {
  test::TempDir dir;
  TheProgram().settings = Defaults();
  EXPECT_EQ(RunRecorder({"--record", dir.file("a.webp"), "--size", "40x40"}), 2);
  // A missing folder and a folder given as the file only have to fail; the exact status 2 is
  // expected for a refused request.
  EXPECT_NE(RunRecorder({"--record", dir.file("no/such/folder/a.webp"), "--frames", "2"}), 0);
  EXPECT_NE(RunRecorder({"--record", dir.path().string(), "--frames", "2"}), 0);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 0);
}

TEST(Recorder, KeepsAnExistingFileWhenItRefuses) {
  test::TempDir dir;
  const std::string path = dir.file("old.webp");
  test::WriteFile(path, "old");
  // The request is refused for its frame count, and the file already at that path must keep its
  // content.
  EXPECT_EQ(RunRecorder({"--record", path, "--frames", "-3"}), 2);
  EXPECT_EQ(test::ReadFile(path), "old");
}

}  // namespace
}  // namespace orbelune
