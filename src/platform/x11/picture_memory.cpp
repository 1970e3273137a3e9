#include "platform/x11/picture_memory.h"

#include <sys/mman.h>

#include <algorithm>
#include <system_error>

#include <xcb/xcbext.h>

#include "platform/x11/x_reply.h"

namespace orbelune {

namespace {

// Fresh shared memory is written whole at once: its pages are made writable
// in one call rather than by one fault each (2,025 at 1920 x 1080; a kernel
// before 5.14 faults them in), then blackened.
void Blacken(std::uint32_t* pixels, std::size_t words) {
  ::madvise(pixels, words * sizeof(std::uint32_t), MADV_POPULATE_WRITE);
  std::fill_n(pixels, words, kPictureBlack);
}

}  // namespace

PictureMemory::PictureMemory(xcb_connection_t* c, int width, int height, bool share) : c_(c) {
  const std::size_t words = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  if (share) segment_ = ShmSegment::Create(c_, words * 4);
  if (segment_) {
    pixels_ = static_cast<std::uint32_t*>(segment_->data());
    BlackenMeanwhile(words);
  } else {
    own_.assign(words, kPictureBlack);
    pixels_ = own_.data();
  }
}

// The first writes to new memory are its dearest (at 3840 x 2160, 32 MB and
// 8,100 pages): they are made on a thread of their own while the run goes
// on making its other surfaces, and the pixels wait for them only when they
// are first read or written.
void PictureMemory::BlackenMeanwhile(std::size_t words) {
  try {
    blackened_ = std::async(std::launch::async, Blacken, pixels_, words);
  } catch (const std::system_error&) {
    Blacken(pixels_, words);  // no thread to be had
  }
}

void PictureMemory::AwaitBlack() const {
  if (blackened_.valid()) blackened_.wait();
}

PictureMemory::~PictureMemory() {
  AwaitBlack();
  if (awaiting_) xcb_discard_reply(c_, sync_.sequence);
}

const std::uint32_t* PictureMemory::Data() const {
  AwaitBlack();
  return pixels_;
}

std::uint32_t* PictureMemory::Writable() {
  AwaitBlack();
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
