#pragma once
// A picture that is shown straight on one X window: pixels written into it
// (0xFFRRGGBB words, rows `Width()` words apart) reach the window by Put,
// without the toolkit's drawing or copying. The picture lives in memory shared
// with the server when the server offers it (one copy, in the server, per
// pixel shown), else pixels go through the connection.
//
//   auto picture = WindowPicture::Create(c, window, w, h);  // nullptr: not possible
//   std::uint32_t* p = picture->Pixels();   // before every write
//   picture->Put(x, y, width, height);      // as often as needed
//   picture->Flush();                       // the frame is complete
#include <xcb/xcb.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/x11/shm_segment.h"

namespace orbelune {

class WindowPicture {
 public:
  enum class Memory { SharedWhenOffered, Own };
  // A black picture of width x height for `window`; nullptr when the window's
  // pixels are not such words (window_format.h) or the window is gone.
  static std::unique_ptr<WindowPicture> Create(xcb_connection_t* c, xcb_window_t window,
                                               int width, int height,
                                               Memory memory = Memory::SharedWhenOffered);
  ~WindowPicture();
  WindowPicture(const WindowPicture&) = delete;
  WindowPicture& operator=(const WindowPicture&) = delete;

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Shared() const { return segment_ != nullptr; }
  xcb_window_t Window() const { return window_; }

  // The pixels, to be read.
  const std::uint32_t* Data() const { return pixels_; }
  // The pixels, to be written: first waits until the server has read what
  // earlier puts took from shared memory.
  std::uint32_t* Pixels();
  // Gives the picture a new size; what both sizes cover is kept, the rest is
  // black.
  void Resize(int width, int height);
  // Shows a rectangle of the picture at the same place in the window (clipped
  // to the picture).
  void Put(int x, int y, int width, int height);
  // Sends the puts so far to the server.
  void Flush();

 private:
  WindowPicture(xcb_connection_t* c, xcb_window_t window, std::uint8_t depth, Memory memory);
  void Allocate(int width, int height);
  void PutShared(int x, int y, int width, int height);
  void PutThroughConnection(int x, int y, int width, int height);
  void AwaitServer();

  xcb_connection_t* c_;
  xcb_window_t window_;
  std::uint8_t depth_;
  Memory memory_;
  xcb_gcontext_t gc_;
  int width_ = 0, height_ = 0;
  std::unique_ptr<ShmSegment> segment_;  // the pixels when shared
  std::vector<std::uint32_t> own_;       // the pixels otherwise
  std::vector<std::uint32_t> rows_;      // scratch for a rectangle's rows
  std::uint32_t* pixels_ = nullptr;
  bool awaiting_ = false;                // a sync after shared puts is on its way
  xcb_get_input_focus_cookie_t sync_{};
};

}  // namespace orbelune
