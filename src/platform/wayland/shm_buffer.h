#pragma once
// A wl_shm buffer of 32-bit XRGB pixels (0xFFRRGGBB in memory, the engine's
// layout) in a memory file of its own. The compositor reads it after a
// commit until it releases it; until then it is busy and must not be written.
#include <cstdint>
#include <memory>

struct wl_buffer;
struct wl_shm;

namespace orbelune {

class ShmBuffer {
 public:
  // nullptr when the memory cannot be had.
  static std::unique_ptr<ShmBuffer> Create(wl_shm* shm, int width, int height);
  ~ShmBuffer();
  ShmBuffer(const ShmBuffer&) = delete;
  ShmBuffer& operator=(const ShmBuffer&) = delete;

  wl_buffer* buffer() const { return buffer_; }
  std::uint32_t* pixels() const { return pixels_; }
  int width() const { return width_; }
  int height() const { return height_; }
  bool busy() const { return busy_; }
  void SetBusy() { busy_ = true; }
  void Released() { busy_ = false; }

 private:
  ShmBuffer() = default;

  wl_buffer* buffer_ = nullptr;
  std::uint32_t* pixels_ = nullptr;
  std::size_t bytes_ = 0;
  int width_ = 0, height_ = 0;
  bool busy_ = false;
};

}  // namespace orbelune
