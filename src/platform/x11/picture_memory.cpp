#include "platform/x11/picture_memory.h"

#include <algorithm>

#include <xcb/xcbext.h>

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
    // A frame later the reply has long come: one read without waiting takes
    // it; only a server still busy with the frame is waited for.
    void* reply = nullptr;
    xcb_generic_error_t* error = nullptr;
    if (xcb_poll_for_reply(c_, sync_.sequence, &reply, &error) == 0) {
      reply = xcb_get_input_focus_reply(c_, sync_, &error);
    }
    const XReply<void> done(reply);
    const XReply<xcb_generic_error_t> failed(error);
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
