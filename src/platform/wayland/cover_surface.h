#pragma once
// One output covered by the show: a surface in the role the cover gives it
// (a session-lock surface, a layer-shell overlay over everything, or a
// full-screen toplevel of the desktop's shell), sized by the compositor,
// black until frames come. It is a PresentTarget: frames
// copied into its window context are kept in a picture of its own and only
// their rectangles are copied into a free shared-memory buffer, damaged and
// committed, each frame after the compositor's frame callback for the last.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/gdi.h"
#include "platform/user.h"

struct ext_session_lock_surface_v1;
struct ext_session_lock_v1;
struct wl_callback;
struct wl_output;
struct wl_surface;
struct xdg_surface;
struct xdg_toplevel;
struct xdg_wm_base;
struct zwlr_layer_shell_v1;
struct zwlr_layer_surface_v1;

namespace orbelune {

class ShmBuffer;
class WaylandClient;
struct WaylandOutput;

// The role a cover surface takes: the first of these that is set.
struct CoverRole {
  ext_session_lock_v1* lock = nullptr;
  zwlr_layer_shell_v1* layers = nullptr;
  xdg_wm_base* shell = nullptr;
};

// How a frame waits: handles events (ours and the toolkit's) for up to the
// seconds given, returning early when one was handled.
using EventWait = std::function<void(double seconds)>;

class CoverSurface : public PresentTarget {
 public:
  CoverSurface(WaylandClient& client, const WaylandOutput& output, CoverRole role, EventWait wait);
  ~CoverSurface() override;
  CoverSurface(const CoverSurface&) = delete;
  CoverSurface& operator=(const CoverSurface&) = delete;

  std::uint32_t outputName() const { return outputName_; }
  wl_surface* surface() const { return surface_; }
  int width() const { return width_; }
  int height() const { return height_; }
  // The compositor gave it a size and it shows a buffer (black at first).
  bool Shown() const { return shown_; }
  // The compositor took the overlay away (its output went).
  bool Closed() const { return closed_; }
  // The compositor asked the toplevel to close (the user closed it there).
  bool CloseAsked() const { return closeAsked_; }
  // Shown on an output now. A compositor may keep an overlay whose output
  // was turned off, on no output: it is then seen nowhere.
  bool Seen() const { return !closed_ && (outputs_ > 0 || !entered_); }

  // Draws over what the surface shows (the picture stays as it was, and
  // comes back where the drawing was when Uncover is called). `draw` gets
  // the buffer's pixels and stride and returns the rectangle it drew on.
  void Overlay(const std::function<RECT(std::uint32_t* pixels, int stride)>& draw);
  void Uncover(const RECT& area);

  void Present(const std::uint32_t* pixels, int stride, int x, int y, int width,
               int height) override;
  void PresentRegion(const std::uint32_t* origin, int stride, const RECT* rects,
                     int count) override;
  void AwaitFrame() override;
  double SecondsUntilFrameDue() override;

  // The protocol's events.
  void Configure(std::uint32_t serial, int width, int height);
  void FrameDone();
  void CloseOverlay() { closed_ = true; }
  void AskClose() { closeAsked_ = true; }
  // A toplevel's size to come: 0 leaves the choice to us (the output's).
  void ToplevelSize(int width, int height) {
    pendingWidth_ = width;
    pendingHeight_ = height;
  }
  void ToplevelConfigure(std::uint32_t serial);
  void Entered(int outputs) {
    outputs_ += outputs;
    entered_ = true;
  }

 private:
  struct Slot {
    std::unique_ptr<ShmBuffer> buffer;
    std::vector<RECT> missed;  // changed since this buffer was last written
    bool whole = false;        // everything is to be copied
  };
  void BecomeToplevel(wl_output* output, xdg_wm_base* shell);
  void BecomeOverlay(wl_output* output, zwlr_layer_shell_v1* layers);
  void Resize(int width, int height);
  Slot* FreeSlot();
  void Commit(Slot& slot, const std::vector<RECT>& damage);
  void CopyToSlot(Slot& slot, const std::vector<RECT>& rects);
  void Miss(Slot& slot, const std::vector<RECT>& rects);
  void MissElsewhere(const Slot& written, const std::vector<RECT>& rects);
  // No buffer could take the frame: every one has it still to copy.
  void MissAll(const std::vector<RECT>& rects);

  WaylandClient& client_;
  std::uint32_t outputName_;
  EventWait wait_;
  wl_surface* surface_ = nullptr;
  ext_session_lock_surface_v1* lockSurface_ = nullptr;
  zwlr_layer_surface_v1* layerSurface_ = nullptr;
  xdg_surface* xdgSurface_ = nullptr;
  xdg_toplevel* toplevel_ = nullptr;
  int outputWidth_ = 0, outputHeight_ = 0;    // a toplevel's size when left to us
  int pendingWidth_ = 0, pendingHeight_ = 0;  // the toplevel's next size
  wl_callback* frame_ = nullptr;  // the callback of the last commit, until done
  int width_ = 0, height_ = 0;
  std::vector<std::uint32_t> picture_;  // what the surface shows, without overlays
  std::vector<Slot> slots_;
  bool shown_ = false;
  bool closed_ = false;
  bool closeAsked_ = false;
  int outputs_ = 0;       // the outputs it is on
  bool entered_ = false;  // it was on one
};

}  // namespace orbelune
