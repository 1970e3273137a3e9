#include "platform/x11/picture_memory.h"

#include <algorithm>

#include "platform/x11/x_reply.h"

namespace orbelune {

PictureMemory::PictureMemory(xcb_connection_t* c, int width, int height, bool share) : c_(c) {
  const std::size_t words = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  if (share) segment_ = ShmSegment::Create(c_, words * 4);
  if (segment_) {
    pixels_ = static_cast<std::uint32_t*>(segment_->data());
    std::fill_n(pixels_, words, 0xFF000000u);
  } else {
    own_.assign(words, 0xFF000000u);
    pixels_ = own_.data();
  }
}

PictureMemory::~PictureMemory() {
  if (awaiting_) xcb_discard_reply(c_, sync_.sequence);
}

std::uint32_t* PictureMemory::Writable() {
  if (awaiting_) {
    awaiting_ = false;
    XReply<xcb_get_input_focus_reply_t> done(xcb_get_input_focus_reply(c_, sync_, nullptr));
  }
  return pixels_;
}

void PictureMemory::ReadBySentRequests() {
  if (!segment_) return;  // our own memory went out with the requests
  // The reply comes once the server has read every pixel asked for.
  if (awaiting_) xcb_discard_reply(c_, sync_.sequence);
  sync_ = xcb_get_input_focus(c_);
  awaiting_ = true;
}

}  // namespace orbelune
