#pragma once
// Memory that the X server reads directly (MIT-SHM): an image put from it
// costs one copy in the server instead of a trip through the socket.
#include <xcb/shm.h>
#include <xcb/xcb.h>

#include <cstddef>
#include <memory>

namespace orbelune {

class ShmSegment {
 public:
  // `bytes` of memory shared with the server on `c` (writable for it, as a
  // pixmap on the memory must be); nullptr when the server or the connection
  // cannot share memory (no MIT-SHM 1.2, a server on another machine, an
  // attach that the server refuses).
  static std::unique_ptr<ShmSegment> Create(xcb_connection_t* c, std::size_t bytes);
  ~ShmSegment();
  ShmSegment(const ShmSegment&) = delete;
  ShmSegment& operator=(const ShmSegment&) = delete;

  void* data() const { return data_; }
  xcb_shm_seg_t id() const { return id_; }
  // Whether the server makes pixmaps of Z-format images on the segment.
  bool pixmaps() const { return pixmaps_; }

 private:
  ShmSegment(xcb_connection_t* c, void* data, std::size_t bytes, xcb_shm_seg_t id, bool pixmaps)
      : c_(c), data_(data), bytes_(bytes), id_(id), pixmaps_(pixmaps) {}

  xcb_connection_t* c_;
  void* data_;
  std::size_t bytes_;
  xcb_shm_seg_t id_;
  bool pixmaps_;
};

}  // namespace orbelune
