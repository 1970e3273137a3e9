/*
 * Collects frames in libwebp's animation encoder and returns the finished file as a string of
 * bytes. The constructor prepares one picture that Add refills for each frame; Finish closes the
 * timeline and assembles the file. A failed setup leaves the encoder null, which makes Add and
 * Finish fail at once while Error() keeps the reason.
 */
#include "hosts/qt/webp_animation.h"

#include <webp/encode.h>
#include <webp/mux.h>

#include <cstring>

namespace orbelune {

struct WebpAnimation::Impl {
  int width = 0, height = 0, fps = 60;
  long frames = 0;
  WebPAnimEncoder* encoder = nullptr;
  WebPConfig config{};
  WebPPicture picture{};
  std::string error;

  // Rounds to the nearest millisecond from the frame's number, so errors do not add up: at 60
  // frames a second, frames 1, 2 and 3 start at 17, 33 and 50.
  int Timestamp(long frame) const {
    return static_cast<int>((frame * 1000 + fps / 2) / fps);  // milliseconds
  }
  // Must run right after the failed call, while the encoder still holds its reason. Returns false
  // so that Add can pass it on.
  bool Fail(const std::string& what) {
    error = what;
    if (encoder) {
      const char* reason = WebPAnimEncoderGetError(encoder);
      if (reason && *reason) error += std::string(": ") + reason;
    }
    return false;
  }
};

WebpAnimation::WebpAnimation(int width, int height, int framesPerSecond)
    : impl_(std::make_unique<Impl>()) {
  Impl& m = *impl_;
  m.width = width;
  m.height = height;
  m.fps = framesPerSecond;
  WebPAnimEncoderOptions options;
  if (!WebPAnimEncoderOptionsInit(&options) || !WebPConfigInit(&m.config) ||
      !WebPPictureInit(&m.picture)) {
    m.error = "libwebp does not match its headers";
    return;
  }
  options.anim_params.loop_count = 0;  // forever
  options.anim_params.bgcolor = 0xFF000000u;
  // Mostly black frames of a few colours: lossless frames are as small as
  // lossy ones here, and show no block noise on the black.
  m.config.lossless = 1;
  m.config.quality = 75.0f;  // effort: smaller files at a moderate speed
  m.config.method = 4;
  m.picture.width = width;
  m.picture.height = height;
  // Set before the allocation, which then provides the ARGB buffer that Add writes to.
  m.picture.use_argb = 1;
  if (!WebPPictureAlloc(&m.picture)) {
    m.error = "out of memory for a frame";
    return;
  }
  m.encoder = WebPAnimEncoderNew(width, height, &options);
  if (!m.encoder) m.error = "the encoder could not start";
}

WebpAnimation::~WebpAnimation() {
  if (impl_->encoder) WebPAnimEncoderDelete(impl_->encoder);
  WebPPictureFree(&impl_->picture);
}

bool WebpAnimation::Add(const std::uint32_t* pixels, int stride) {
  Impl& m = *impl_;
  if (!m.encoder) return false;
  // WebP's ARGB words are our pixels exactly.
  for (int y = 0; y < m.height; ++y) {
    // The picture's rows may be longer than its width, so each row is copied by itself with both
    // strides counted in pixels.
    std::memcpy(m.picture.argb + static_cast<std::ptrdiff_t>(y) * m.picture.argb_stride,
                pixels + static_cast<std::ptrdiff_t>(y) * stride,
                static_cast<std::size_t>(m.width) * sizeof(std::uint32_t));
  }
  // The time is the frame's start, taken before the count goes up: the first frame starts at 0.
  if (!WebPAnimEncoderAdd(m.encoder, &m.picture, m.Timestamp(m.frames), &m.config)) {
    return m.Fail("frame " + std::to_string(m.frames + 1) + " could not be encoded");
  }
  ++m.frames;
  return true;
}

std::optional<std::string> WebpAnimation::Finish() {
  Impl& m = *impl_;
  if (!m.encoder) return std::nullopt;
  // The last frame lasts until the time the next one would have come.
  if (!WebPAnimEncoderAdd(m.encoder, nullptr, m.Timestamp(m.frames), nullptr)) {
    m.Fail("the animation could not be finished");
    return std::nullopt;
  }
  WebPData data;
  WebPDataInit(&data);
  if (!WebPAnimEncoderAssemble(m.encoder, &data)) {
    m.Fail("the animation could not be assembled");
    return std::nullopt;
  }
  // Copied out first, because clearing `data` frees the encoded bytes.
  std::string bytes(reinterpret_cast<const char*>(data.bytes), data.size);
  WebPDataClear(&data);
  return bytes;
}

std::string WebpAnimation::Error() const { return impl_->error; }

}  // namespace orbelune
