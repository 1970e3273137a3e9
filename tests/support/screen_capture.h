#pragma once
// A window for tests: keeps what is presented to it as a picture and counts
// the frames.
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/frame_pacer.h"
#include "platform/gdi.h"

namespace orbelune::test {

class ScreenCapture : public PresentTarget {
 public:
  ScreenCapture(int width, int height)
      : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, kUnset) {}
  static constexpr std::uint32_t kUnset = 0x12345678;

  void Present(const std::uint32_t* pixels, int stride, int x, int y, int width,
               int height) override {
    ++frames_;
    Copy(pixels, stride, x, y, width, height);
  }
  void PresentRegion(const std::uint32_t* origin, int stride, const RECT* rects,
                     int count) override {
    ++frames_;
    for (int i = 0; i < count; ++i) {
      const RECT& r = rects[i];
      Copy(origin + static_cast<std::ptrdiff_t>(r.top) * stride + r.left, stride, r.left, r.top,
           r.right - r.left, r.bottom - r.top);
    }
  }
  // A window that paces its frames would show the next one this many
  // seconds from now without a wait.
  double SecondsUntilFrameDue() override {
    return pacer_ ? pacer_->SecondsUntilDue(period_) : dueIn;
  }
  double dueIn = 0.0;
  // From now on a window of a display at `hertz`: each frame waits for its
  // refresh on `pacer`'s clock, as the program's windows do.
  void PaceAt(double hertz, FramePacer pacer) {
    period_ = 1.0 / hertz;
    pacer_ = pacer;
  }
  void AwaitFrame() override {
    if (pacer_) pacer_->BeforePresent(period_);
  }
  void FrameSkipped() override { ++skipped_; }

  // Every pixel set to `value`, to see afterwards which ones a frame presented.
  void Mark(std::uint32_t value) { pixels_.assign(pixels_.size(), value); }

  std::uint32_t At(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
  const std::vector<std::uint32_t>& Pixels() const { return pixels_; }
  int Frames() const { return frames_; }
  // The turns of the run: those that presented a frame and those that did not.
  int Turns() const { return frames_ + skipped_; }
  int Width() const { return width_; }
  int Height() const { return height_; }

 private:
  void Copy(const std::uint32_t* pixels, int stride, int x, int y, int width, int height) {
    for (int row = 0; row < height; ++row) {
      for (int col = 0; col < width; ++col) {
        pixels_[static_cast<std::size_t>(y + row) * width_ + x + col] =
            pixels[static_cast<std::ptrdiff_t>(row) * stride + col];
      }
    }
  }
  int width_, height_;
  std::vector<std::uint32_t> pixels_;
  int frames_ = 0;
  int skipped_ = 0;
  std::optional<FramePacer> pacer_;
  double period_ = 0.0;
};

}  // namespace orbelune::test
