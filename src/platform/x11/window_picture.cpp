#include "platform/x11/window_picture.h"

#include <algorithm>
#include <cstring>

#include "platform/x11/window_format.h"
#include "platform/x11/x_reply.h"

namespace orbelune {
namespace {

// Bytes of a PutImage request before its data, with the longer length field
// of a big request.
constexpr std::size_t kPutImageHeader = 28;

std::size_t Words(int width, int height) {
  return static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
}

}  // namespace

std::unique_ptr<WindowPicture> WindowPicture::Create(xcb_connection_t* c, xcb_window_t window,
                                                     int width, int height, Memory memory) {
  if (!c || !window || width <= 0 || height <= 0) return nullptr;
  const std::optional<std::uint8_t> depth = Rgb32WindowDepth(c, window);
  if (!depth) return nullptr;
  std::unique_ptr<WindowPicture> picture(new WindowPicture(c, window, *depth, memory));
  picture->Allocate(width, height);
  return picture;
}

WindowPicture::WindowPicture(xcb_connection_t* c, xcb_window_t window, std::uint8_t depth,
                             Memory memory)
    : c_(c), window_(window), depth_(depth), memory_(memory), gc_(xcb_generate_id(c)) {
  const std::uint32_t noExposures = 0;
  xcb_create_gc(c_, gc_, window_, XCB_GC_GRAPHICS_EXPOSURES, &noExposures);
}

WindowPicture::~WindowPicture() {
  if (awaiting_) xcb_discard_reply(c_, sync_.sequence);
  segment_.reset();
  xcb_free_gc(c_, gc_);
  xcb_flush(c_);
}

void WindowPicture::Allocate(int width, int height) {
  std::unique_ptr<ShmSegment> segment;
  if (memory_ == Memory::SharedWhenOffered)
    segment = ShmSegment::Create(c_, Words(width, height) * 4);
  std::vector<std::uint32_t> own;
  std::uint32_t* pixels = nullptr;
  if (segment) {
    pixels = static_cast<std::uint32_t*>(segment->data());
    std::fill_n(pixels, Words(width, height), 0xFF000000u);
  } else {
    own.assign(Words(width, height), 0xFF000000u);
    pixels = own.data();
  }
  const int rows = std::min(height, height_);
  const std::size_t bytes = static_cast<std::size_t>(std::min(width, width_)) * 4;
  for (int y = 0; y < rows; ++y)
    std::memcpy(pixels + Words(width, y), pixels_ + Words(width_, y), bytes);
  segment_ = std::move(segment);
  own_ = std::move(own);
  pixels_ = pixels;
  width_ = width;
  height_ = height;
}

void WindowPicture::Resize(int width, int height) {
  if (width > 0 && height > 0 && (width != width_ || height != height_)) Allocate(width, height);
}

std::uint32_t* WindowPicture::Pixels() {
  AwaitServer();
  return pixels_;
}

void WindowPicture::AwaitServer() {
  if (!awaiting_) return;
  awaiting_ = false;
  XReply<xcb_get_input_focus_reply_t> done(xcb_get_input_focus_reply(c_, sync_, nullptr));
}

void WindowPicture::Put(int x, int y, int width, int height) {
  const int x0 = std::max(x, 0), y0 = std::max(y, 0);
  const int x1 = std::min(x + width, width_), y1 = std::min(y + height, height_);
  if (x1 <= x0 || y1 <= y0) return;
  if (segment_)
    PutShared(x0, y0, x1 - x0, y1 - y0);
  else
    PutThroughConnection(x0, y0, x1 - x0, y1 - y0);
}

void WindowPicture::PutShared(int x, int y, int width, int height) {
  xcb_shm_put_image(c_, window_, gc_, static_cast<std::uint16_t>(width_),
                    static_cast<std::uint16_t>(height_), static_cast<std::uint16_t>(x),
                    static_cast<std::uint16_t>(y), static_cast<std::uint16_t>(width),
                    static_cast<std::uint16_t>(height), static_cast<std::int16_t>(x),
                    static_cast<std::int16_t>(y), depth_, XCB_IMAGE_FORMAT_Z_PIXMAP, 0,
                    segment_->id(), 0);
}

// The rows of a rectangle are not next to each other in the picture: they are
// gathered into one block per request, as many rows as a request may carry.
void WindowPicture::PutThroughConnection(int x, int y, int width, int height) {
  const std::size_t maxBytes = static_cast<std::size_t>(xcb_get_maximum_request_length(c_)) * 4;
  const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
  const int perRequest =
      static_cast<int>(std::max<std::size_t>(1, (maxBytes - kPutImageHeader) / rowBytes));
  for (int top = y; top < y + height; top += perRequest) {
    const int rows = std::min(perRequest, y + height - top);
    rows_.resize(Words(width, rows));
    for (int r = 0; r < rows; ++r)
      std::memcpy(rows_.data() + Words(width, r), pixels_ + Words(width_, top + r) + x, rowBytes);
    xcb_put_image(c_, XCB_IMAGE_FORMAT_Z_PIXMAP, window_, gc_, static_cast<std::uint16_t>(width),
                  static_cast<std::uint16_t>(rows), static_cast<std::int16_t>(x),
                  static_cast<std::int16_t>(top), 0, depth_,
                  static_cast<std::uint32_t>(Words(width, rows) * 4),
                  reinterpret_cast<const std::uint8_t*>(rows_.data()));
  }
}

void WindowPicture::Flush() {
  if (segment_) {
    // The reply comes once the server has handled every put before it.
    if (awaiting_) xcb_discard_reply(c_, sync_.sequence);
    sync_ = xcb_get_input_focus(c_);
    awaiting_ = true;
  }
  xcb_flush(c_);
}

}  // namespace orbelune
