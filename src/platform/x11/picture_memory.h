#pragma once
// The pixels of a picture that is shown on an X window: 0xFFRRGGBB words,
// rows `width` words apart, in memory shared with the server when it offers
// that (shm_segment.h), otherwise in memory of our own. Shared memory is read
// by the server after the requests that use it have been sent, so a write
// first waits until the server has answered a sync asked for after them.
//
// Shared memory is blackened on a thread of its own; the pixels wait for it
// when they are first read or written.
//
// The memory may outlive the window picture that made it (a bitmap that
// frames are composed in keeps it): it holds only the connection, which
// stays open for the process.
#include <xcb/xcb.h>

#include <cstdint>
#include <future>
#include <memory>
#include <vector>

#include "platform/x11/shm_segment.h"

namespace orbelune {

// Black as the raster writes it.
inline constexpr std::uint32_t kPictureBlack = 0xFF000000u;

class PictureMemory {
 public:
  // Black pixels, shared with the server on `c` when `share` is set and the
  // server can.
  PictureMemory(xcb_connection_t* c, int width, int height, bool share);
  ~PictureMemory();
  PictureMemory(const PictureMemory&) = delete;
  PictureMemory& operator=(const PictureMemory&) = delete;

  // The pixels, to be read.
  const std::uint32_t* Data() const;
  // The pixels, to be written: waits for the server's reads first.
  std::uint32_t* Writable();
  // Where the pixels are, for a view of them that is read only after Data().
  const std::uint32_t* Address() const { return pixels_; }
  // The segment the pixels are in, or nullptr when they are our own.
  const ShmSegment* Segment() const { return segment_.get(); }
  // Requests that read the memory have just been sent: the next write waits
  // until the server has handled them.
  void ReadBySentRequests();

 private:
  void BlackenMeanwhile(std::size_t words);
  void AwaitBlack() const;

  xcb_connection_t* c_;
  std::unique_ptr<ShmSegment> segment_;
  std::vector<std::uint32_t> own_;
  std::uint32_t* pixels_ = nullptr;
  bool awaiting_ = false;  // a sync after reads of the memory is on its way
  xcb_get_input_focus_cookie_t sync_{};
  std::future<void> blackened_;  // shared memory being blackened; made last, ended first
};

}  // namespace orbelune
