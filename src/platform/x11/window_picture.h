#pragma once
// A picture that is shown straight on one X window: pixels written into it
// (0xFFRRGGBB words, rows `Width()` words apart) reach the window by Put and
// Flush, without the toolkit's drawing or copying. The picture lives in memory
// shared with the server when the server offers it, and a frame's rectangles
// then reach the window in one copy by the server, clipped to a banded cover
// of them (clip_bands.h: a few more pixels of the picture, each copied once,
// in far fewer rectangles, which the server need not sort); without shared
// memory the pixels go through the connection, rectangle by rectangle. Whole
// rows of black in a rectangle as wide as the picture (the first frame of a
// run, an expose) are filled by the server instead (black_rows.h). As
// pixels next to a frame's rectangles may reach the window with them, the
// picture outside the rectangles put should be what the window already shows.
//
//   auto picture = WindowPicture::Create(c, window, w, h);  // nullptr: not possible
//   std::uint32_t* p = picture->Pixels();   // before writing
//   picture->Put(x, y, width, height);      // each changed rectangle
//   picture->Flush();                       // the frame is complete: show it
//
// Errors about the window (it may vanish with a foreign parent) arrive on the
// connection's event queue, which Flush empties: the connection should be one
// that nobody else reads events from.
#include <xcb/xcb.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/x11/black_rows.h"
#include "platform/x11/picture_memory.h"

namespace orbelune {

class WindowPicture {
 public:
  // How pixels reach the window, best first: copied by the server from a
  // pixmap on shared memory, put from shared memory rectangle by rectangle,
  // sent through the connection.
  enum class Transfer { PixmapCopy, SharedPut, ThroughConnection };

  // A black picture of width x height for `window`, using the best transfer
  // that the server offers, but none better than `best`; nullptr when the
  // window's pixels are not such words (window_format.h) or the window is gone.
  static std::unique_ptr<WindowPicture> Create(xcb_connection_t* c, xcb_window_t window,
                                               int width, int height,
                                               Transfer best = Transfer::PixmapCopy);
  ~WindowPicture();
  WindowPicture(const WindowPicture&) = delete;
  WindowPicture& operator=(const WindowPicture&) = delete;

  int Width() const { return width_; }
  int Height() const { return height_; }
  Transfer Transfers() const;
  xcb_window_t Window() const { return window_; }
  // Whether the connection it shows through was cut (any client may cut
  // another's): nothing it puts reaches the window any more.
  bool Cut() const { return xcb_connection_has_error(c_) != 0; }

  // The pixels, to be read.
  const std::uint32_t* Data() const { return memory_->Data(); }
  // Where the pixels are, for a view of them that is read only after Data().
  const std::uint32_t* Address() const { return memory_->Address(); }
  // The pixels, to be written: first waits until the server has read what
  // earlier frames took from shared memory.
  std::uint32_t* Pixels() { return memory_->Writable(); }
  // The memory of the pixels, for a bitmap that composes frames in it; after
  // a resize the picture has new memory and the old one is no longer shown.
  const std::shared_ptr<PictureMemory>& Memory() const { return memory_; }
  // Gives the picture a new size; what both sizes cover is kept, the rest is
  // black. Rectangles not yet flushed are dropped.
  void Resize(int width, int height);
  // Adds a rectangle of the picture (clipped to it) to the frame.
  void Put(int x, int y, int width, int height);
  // Shows the frame's rectangles at the same places in the window.
  void Flush();

 private:
  WindowPicture(xcb_connection_t* c, xcb_window_t window, std::uint8_t depth, Transfer best);
  void Allocate(int width, int height);
  void ReleasePixmap();
  void FillBlackRows();
  void CopyFrame();
  void CopyThroughPixmap();
  void PutEachRectangle();
  void PutThroughConnection(const xcb_rectangle_t& r);

  xcb_connection_t* c_;
  xcb_window_t window_;
  std::uint8_t depth_;
  Transfer best_;
  xcb_gcontext_t gc_;
  xcb_gcontext_t blackGc_;  // fills rows of black
  int width_ = 0, height_ = 0;
  std::shared_ptr<PictureMemory> memory_;
  xcb_pixmap_t pixmap_ = 0;              // a pixmap on the shared memory, when the server makes one
  std::vector<xcb_rectangle_t> frame_;   // the rectangles put since the last flush
  std::vector<xcb_rectangle_t> banded_;  // scratch: their banded cover
  BlackRows blackRows_;
  std::vector<xcb_rectangle_t> fills_;   // scratch: the frame's rows of black
  std::vector<std::uint32_t> rows_;      // scratch: a rectangle's rows side by side
};

}  // namespace orbelune
