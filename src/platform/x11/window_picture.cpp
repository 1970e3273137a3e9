#include "platform/x11/window_picture.h"

#include <algorithm>
#include <cstring>

#include "platform/x11/clip_bands.h"
#include "platform/x11/window_format.h"
#include "platform/x11/x_reply.h"

namespace orbelune {
namespace {

// Bytes of a request before its list or data, with the longer length field
// of a big request.
constexpr std::size_t kRequestHeader = 28;

std::size_t Words(int width, int height) {
  return static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
}

std::size_t MaxRequestBytes(xcb_connection_t* c) {
  return static_cast<std::size_t>(xcb_get_maximum_request_length(c)) * 4 - kRequestHeader;
}

}  // namespace

std::unique_ptr<WindowPicture> WindowPicture::Create(xcb_connection_t* c, xcb_window_t window,
                                                     int width, int height, Transfer best) {
  if (!c || !window || width <= 0 || height <= 0) return nullptr;
  const std::optional<std::uint8_t> depth = Rgb32WindowDepth(c, window);
  if (!depth) return nullptr;
  std::unique_ptr<WindowPicture> picture(new WindowPicture(c, window, *depth, best));
  picture->Allocate(width, height);
  return picture;
}

WindowPicture::WindowPicture(xcb_connection_t* c, xcb_window_t window, std::uint8_t depth,
                             Transfer best)
    : c_(c),
      window_(window),
      depth_(depth),
      best_(best),
      gc_(xcb_generate_id(c)),
      blackGc_(xcb_generate_id(c)) {
  // No exposure events for copies from the pixmap.
  const std::uint32_t noExposures = 0;
  xcb_create_gc(c_, gc_, window_, XCB_GC_GRAPHICS_EXPOSURES, &noExposures);
  const std::uint32_t black[] = {kPictureBlack, 0};
  xcb_create_gc(c_, blackGc_, window_, XCB_GC_FOREGROUND | XCB_GC_GRAPHICS_EXPOSURES, black);
}

WindowPicture::~WindowPicture() {
  ReleasePixmap();
  xcb_free_gc(c_, gc_);
  xcb_free_gc(c_, blackGc_);
  xcb_flush(c_);
}

void WindowPicture::ReleasePixmap() {
  if (pixmap_) xcb_free_pixmap(c_, pixmap_);
  pixmap_ = 0;
}

void WindowPicture::Allocate(int width, int height) {
  auto memory =
      std::make_shared<PictureMemory>(c_, width, height, best_ != Transfer::ThroughConnection);
  if (memory_) {
    std::uint32_t* pixels = memory->Writable();
    const int rows = std::min(height, height_);
    const std::size_t bytes = static_cast<std::size_t>(std::min(width, width_)) * 4;
    for (int y = 0; y < rows; ++y)
      std::memcpy(pixels + Words(width, y), memory_->Data() + Words(width_, y), bytes);
  }
  ReleasePixmap();
  memory_ = std::move(memory);
  width_ = width;
  height_ = height;
  frame_.clear();
  const ShmSegment* segment = memory_->Segment();
  if (segment && segment->pixmaps() && best_ == Transfer::PixmapCopy) {
    pixmap_ = xcb_generate_id(c_);
    XReply<xcb_generic_error_t> refused(xcb_request_check(
        c_, xcb_shm_create_pixmap_checked(c_, pixmap_, window_, static_cast<std::uint16_t>(width_),
                                          static_cast<std::uint16_t>(height_), depth_,
                                          segment->id(), 0)));
    if (refused) pixmap_ = 0;
  }
  if (!pixmap_) {
    // Puts draw unclipped.
    const std::uint32_t none = XCB_NONE;
    xcb_change_gc(c_, gc_, XCB_GC_CLIP_MASK, &none);
  }
}

WindowPicture::Transfer WindowPicture::Transfers() const {
  if (pixmap_) return Transfer::PixmapCopy;
  return memory_->Segment() ? Transfer::SharedPut : Transfer::ThroughConnection;
}

void WindowPicture::Resize(int width, int height) {
  if (width > 0 && height > 0 && (width != width_ || height != height_)) Allocate(width, height);
}

void WindowPicture::Put(int x, int y, int width, int height) {
  const int x0 = std::max(x, 0), y0 = std::max(y, 0);
  const int x1 = std::min(x + width, width_), y1 = std::min(y + height, height_);
  if (x1 <= x0 || y1 <= y0) return;
  frame_.push_back({static_cast<std::int16_t>(x0), static_cast<std::int16_t>(y0),
                    static_cast<std::uint16_t>(x1 - x0), static_cast<std::uint16_t>(y1 - y0)});
}

void WindowPicture::Flush() {
  if (!frame_.empty()) FillBlackRows();
  if (!frame_.empty()) CopyFrame();
  xcb_flush(c_);
  // Errors about a window that has gone are of no further interest.
  while (XReply<xcb_generic_event_t> event{xcb_poll_for_queued_event(c_)}) {
  }
}

// Whole rows of black are filled by the server, which then reads nothing of
// ours for them.
void WindowPicture::FillBlackRows() {
  fills_.clear();
  blackRows_.Split(frame_, memory_->Data(), width_, fills_);
  if (!fills_.empty())
    xcb_poly_fill_rectangle(c_, window_, blackGc_, static_cast<std::uint32_t>(fills_.size()),
                            fills_.data());
}

// The rest is copied from the picture, whose memory is then not written
// again before the server has read it.
void WindowPicture::CopyFrame() {
  if (pixmap_)
    CopyThroughPixmap();
  else
    PutEachRectangle();
  frame_.clear();
  memory_->ReadBySentRequests();
}

// One copy of the rectangles' bounding box, clipped to a banded cover of the
// rectangles (which the server takes without sorting them), for as many
// rectangles as a request holds.
void WindowPicture::CopyThroughPixmap() {
  BandedCover(frame_, banded_);
  const std::size_t perRequest = MaxRequestBytes(c_) / sizeof(xcb_rectangle_t);
  for (std::size_t first = 0; first < banded_.size(); first += perRequest) {
    const std::size_t count = std::min(perRequest, banded_.size() - first);
    const xcb_rectangle_t* rects = banded_.data() + first;
    int x0 = width_, y0 = height_, x1 = 0, y1 = 0;
    for (std::size_t i = 0; i < count; ++i) {
      x0 = std::min<int>(x0, rects[i].x);
      y0 = std::min<int>(y0, rects[i].y);
      x1 = std::max(x1, rects[i].x + rects[i].width);
      y1 = std::max(y1, rects[i].y + rects[i].height);
    }
    xcb_set_clip_rectangles(c_, XCB_CLIP_ORDERING_YX_BANDED, gc_, 0, 0,
                            static_cast<std::uint32_t>(count), rects);
    xcb_copy_area(c_, pixmap_, window_, gc_, static_cast<std::int16_t>(x0),
                  static_cast<std::int16_t>(y0), static_cast<std::int16_t>(x0),
                  static_cast<std::int16_t>(y0), static_cast<std::uint16_t>(x1 - x0),
                  static_cast<std::uint16_t>(y1 - y0));
  }
}

void WindowPicture::PutEachRectangle() {
  for (const xcb_rectangle_t& r : frame_) {
    if (const ShmSegment* segment = memory_->Segment()) {
      xcb_shm_put_image(c_, window_, gc_, static_cast<std::uint16_t>(width_),
                        static_cast<std::uint16_t>(height_), static_cast<std::uint16_t>(r.x),
                        static_cast<std::uint16_t>(r.y), r.width, r.height, r.x, r.y, depth_,
                        XCB_IMAGE_FORMAT_Z_PIXMAP, 0, segment->id(), 0);
    } else {
      PutThroughConnection(r);
    }
  }
}

// The rows of a rectangle are not next to each other in the picture: they are
// gathered into one block per request, as many rows as a request may carry.
void WindowPicture::PutThroughConnection(const xcb_rectangle_t& r) {
  const std::size_t rowBytes = static_cast<std::size_t>(r.width) * 4;
  const int perRequest = static_cast<int>(std::max<std::size_t>(1, MaxRequestBytes(c_) / rowBytes));
  for (int top = r.y; top < r.y + r.height; top += perRequest) {
    const int rows = std::min(perRequest, r.y + r.height - top);
    rows_.resize(Words(r.width, rows));
    for (int row = 0; row < rows; ++row)
      std::memcpy(rows_.data() + Words(r.width, row),
                  memory_->Data() + Words(width_, top + row) + r.x, rowBytes);
    xcb_put_image(c_, XCB_IMAGE_FORMAT_Z_PIXMAP, window_, gc_, r.width,
                  static_cast<std::uint16_t>(rows), r.x, static_cast<std::int16_t>(top), 0, depth_,
                  static_cast<std::uint32_t>(rows_.size() * 4),
                  reinterpret_cast<const std::uint8_t*>(rows_.data()));
  }
}

}  // namespace orbelune
