#pragma once
// An animated WebP built frame by frame in memory (libwebp's animation
// encoder): lossy frames of opaque 0xFFRRGGBB pixels at a fixed frame rate.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace orbelune {

class WebpAnimation {
 public:
  WebpAnimation(int width, int height, int framesPerSecond);
  ~WebpAnimation();
  WebpAnimation(const WebpAnimation&) = delete;
  WebpAnimation& operator=(const WebpAnimation&) = delete;

  // Adds the next frame; false (with Error()) when the encoder refuses it.
  bool Add(const std::uint32_t* pixels, int stride);
  // The whole file, or nothing (with Error()) when it cannot be assembled.
  std::optional<std::string> Finish();
  std::string Error() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace orbelune
