#pragma once
// What a frame changed. A frame is black with the objects drawn over it; the
// back buffer and the screen differ from black only inside the rectangles
// the frames drew. So instead of filling the whole back buffer and copying
// all of it to the screen, the engine clears the rectangles the back buffer
// still holds and presents those together with the new frame's: the pixels
// that reach the screen are the same, at a fraction of the cost.
#include <cstdint>
#include <vector>

#include "platform/gdi.h"

namespace orbelune {

class FrameDamage {
 public:
  // Nothing is known of the back buffer and the screen: the next frame
  // clears and presents everything.
  void Forget();
  void Reserve(std::size_t objects);

  // Makes the back buffer black inside width x height: everything when its
  // content is unknown or `whole` is set, otherwise the rectangles it holds.
  // Raises 6 when a size does not fit 16 bits (nothing is cleared then).
  void ClearBackBuffer(HDC backBuffer, std::int32_t width, std::int32_t height, bool whole);
  // Takes the rectangle the last drawing call covered, or only its part
  // inside `within` when the call left the rest as black as a clear does.
  void Record(HDC backBuffer);
  void Record(HDC backBuffer, const RECT& within);
  // The frame was abandoned: the back buffer keeps what it drew.
  void Abandon();
  // Copies the changed part of width x height (all of it when the screen is
  // unknown or `whole` is set) from the back buffer to the window as one
  // frame. Raises 6 when a size does not fit 16 bits.
  void Present(HDC window, HDC backBuffer, std::int32_t width, std::int32_t height, bool whole);

 private:
  void EndFrame();
  void AddPairs(std::int32_t width, std::int32_t height);
  static void AddClipped(std::vector<RECT>& to, const RECT& r, std::int32_t width,
                         std::int32_t height);

  std::vector<RECT> inBuffer_;  // non-black parts of the back buffer
  std::vector<RECT> onScreen_;  // non-black parts of the screen
  std::vector<RECT> drawn_;     // what the frame in progress drew
  std::vector<RECT> present_;   // scratch: what a present copies
  bool bufferKnown_ = false;
  bool screenKnown_ = false;
  std::int32_t screenWidth_ = 0, screenHeight_ = 0;
  std::int32_t frameWidth_ = 0, frameHeight_ = 0;
};

}  // namespace orbelune
