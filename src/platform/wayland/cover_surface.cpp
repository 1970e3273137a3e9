/*
 * Puts one output's picture on a Wayland surface through up to three shared-memory buffers. The
 * constructor gives the surface its role, and nothing can be presented until Configure has
 * committed a first black buffer. From then on a frame is copied into picture_, FreeSlot finds a
 * buffer the compositor does not hold, CopyToSlot brings it up to date, Commit hands it over and
 * MissElsewhere notes the change for the other buffers. AwaitFrame handles events as it waits,
 * which is how FrameDone gets to end it.
 */
#include "platform/wayland/cover_surface.h"

#include <wayland-client.h>

#include <algorithm>
#include <chrono>
#include <cstring>

#include "ext-session-lock-v1-client-protocol.h"
#include "platform/wayland/coarse_damage.h"
#include "platform/wayland/shm_buffer.h"
#include "platform/wayland/wayland_client.h"
#include "platform/wayland/layer_shell_protocol.h"
#include "xdg-shell-client-protocol.h"

namespace orbelune {
namespace {

constexpr std::size_t kSlots = 3;          // one shown, one pending, one to write
constexpr std::size_t kMissedRects = 16384;  // more: kept as coarse damage
constexpr double kFrameTimeout = 0.25;     // an output that shows nothing paces nothing
constexpr double kRefreshSeconds = 1.0 / 60.0;

CoverSurface& Cover(void* data) { return *static_cast<CoverSurface*>(data); }

void OnLockConfigure(void* data, ext_session_lock_surface_v1*, std::uint32_t serial,
                     std::uint32_t width, std::uint32_t height) {
  Cover(data).Configure(serial, static_cast<int>(width), static_cast<int>(height));
}
const ext_session_lock_surface_v1_listener kLockListener = {OnLockConfigure};

void OnLayerConfigure(void* data, zwlr_layer_surface_v1*, std::uint32_t serial, std::uint32_t width,
                      std::uint32_t height) {
  Cover(data).Configure(serial, static_cast<int>(width), static_cast<int>(height));
}
void OnLayerClosed(void* data, zwlr_layer_surface_v1*) { Cover(data).CloseOverlay(); }
const zwlr_layer_surface_v1_listener kLayerListener = {OnLayerConfigure, OnLayerClosed};

void OnToplevelConfigure(void* data, xdg_toplevel*, std::int32_t width, std::int32_t height, wl_array*) {
  Cover(data).ToplevelSize(width, height);
}
void OnToplevelClose(void* data, xdg_toplevel*) { Cover(data).AskClose(); }
// Nothing here needs these two events, but libwayland aborts when an event arrives whose listener
// entry is null.
void OnToplevelBounds(void*, xdg_toplevel*, std::int32_t, std::int32_t) {}
void OnToplevelCapabilities(void*, xdg_toplevel*, wl_array*) {}
const xdg_toplevel_listener kToplevelListener = {OnToplevelConfigure, OnToplevelClose, OnToplevelBounds,
                                                 OnToplevelCapabilities};

void OnXdgSurfaceConfigure(void* data, xdg_surface*, std::uint32_t serial) {
  Cover(data).ToplevelConfigure(serial);
}
const xdg_surface_listener kXdgSurfaceListener = {OnXdgSurfaceConfigure};

void OnFrameDone(void* data, wl_callback*, std::uint32_t) { Cover(data).FrameDone(); }

void OnEnter(void* data, wl_surface*, wl_output*) { Cover(data).Entered(1); }
void OnLeave(void* data, wl_surface*, wl_output*) { Cover(data).Entered(-1); }
const wl_surface_listener kSurfaceListener = {OnEnter, OnLeave};
const wl_callback_listener kFrameListener = {OnFrameDone};

// A rectangle wholly outside collapses to no width or no height, which Empty then catches: 1900 to
// 2000 on a width of 1800 becomes 1800 to 1800.
RECT Clip(RECT r, int width, int height) {
  r.left = std::clamp(r.left, 0, width);
  r.right = std::clamp(r.right, 0, width);
  r.top = std::clamp(r.top, 0, height);
  r.bottom = std::clamp(r.bottom, 0, height);
  return r;
}

bool Empty(const RECT& r) { return r.right <= r.left || r.bottom <= r.top; }

// Strides count pixels, not bytes, and the rectangle has the same place in both pictures. It must
// be clipped and not empty: a negative width would turn into a huge byte count.
void CopyRect(std::uint32_t* to, int toStride, const std::uint32_t* from, int fromStride, const RECT& r) {
  const auto bytes = static_cast<std::size_t>(r.right - r.left) * sizeof(std::uint32_t);
  for (int y = r.top; y < r.bottom; ++y)
    std::memcpy(to + static_cast<std::ptrdiff_t>(y) * toStride + r.left,
                from + static_cast<std::ptrdiff_t>(y) * fromStride + r.left, bytes);
}

}  // namespace

CoverSurface::CoverSurface(WaylandClient& client, const WaylandOutput& output, CoverRole role,
                           EventWait wait)
    : client_(client),
      outputName_(output.name),
      wait_(std::move(wait)),
      outputWidth_(output.width),
      outputHeight_(output.height) {
  surface_ = wl_compositor_create_surface(client.globals().compositor);
  wl_surface_add_listener(surface_, &kSurfaceListener, this);
  // The lock surface gets no commit here, unlike the other two roles: its protocol makes a commit
  // before the first acknowledged configure an error.
  if (role.lock) {
    lockSurface_ = ext_session_lock_v1_get_lock_surface(role.lock, surface_, output.output);
    ext_session_lock_surface_v1_add_listener(lockSurface_, &kLockListener, this);
  } else if (role.layers) {
    BecomeOverlay(output.output, role.layers);
  } else {
    BecomeToplevel(output.output, role.shell);
  }
}

void CoverSurface::BecomeOverlay(wl_output* output, zwlr_layer_shell_v1* layers) {
  layerSurface_ = zwlr_layer_shell_v1_get_layer_surface(layers, surface_, output,
                                                        ZWLR_LAYER_SHELL_V1_LAYER_OVERLAY, "orbelune");
  zwlr_layer_surface_v1_add_listener(layerSurface_, &kLayerListener, this);
  // No size is asked for, so the surface has to be anchored to opposite edges; the compositor then
  // stretches it between them and reports the size in its configure event.
  zwlr_layer_surface_v1_set_anchor(layerSurface_, ZWLR_LAYER_SURFACE_V1_ANCHOR_TOP |
                                                      ZWLR_LAYER_SURFACE_V1_ANCHOR_BOTTOM |
                                                      ZWLR_LAYER_SURFACE_V1_ANCHOR_LEFT |
                                                      ZWLR_LAYER_SURFACE_V1_ANCHOR_RIGHT);
  // Over panels too, and the keyboard ours alone while it shows.
  zwlr_layer_surface_v1_set_exclusive_zone(layerSurface_, -1);
  zwlr_layer_surface_v1_set_keyboard_interactivity(layerSurface_, 1);
  // A commit without a buffer: the compositor answers it with the first configure, and only after
  // that may a buffer be attached.
  wl_surface_commit(surface_);
}

// Where the compositor has no layer shell: a window of the desktop's shell,
// full screen on its output, which the desktop gives the keyboard as it
// gives it any window it raises.
void CoverSurface::BecomeToplevel(wl_output* output, xdg_wm_base* shell) {
  xdgSurface_ = xdg_wm_base_get_xdg_surface(shell, surface_);
  xdg_surface_add_listener(xdgSurface_, &kXdgSurfaceListener, this);
  toplevel_ = xdg_surface_get_toplevel(xdgSurface_);
  xdg_toplevel_add_listener(toplevel_, &kToplevelListener, this);
  xdg_toplevel_set_title(toplevel_, "Orbelune");
  xdg_toplevel_set_app_id(toplevel_, "orbelune");
  xdg_toplevel_set_fullscreen(toplevel_, output);
  wl_surface_commit(surface_);
}

// The toplevel's own event only stores a size, and this one, which ends the sequence, applies it.
// Each side falls back alone: a stored 0 x 0 on a 1920 x 1080 output gives 1920 x 1080.
void CoverSurface::ToplevelConfigure(std::uint32_t serial) {
  const int width = pendingWidth_ > 0 ? pendingWidth_ : outputWidth_;
  const int height = pendingHeight_ > 0 ? pendingHeight_ : outputHeight_;
  Configure(serial, width, height);
}

// The order matters: the protocols want the toplevel gone before its xdg_surface, and the role
// objects before the wl_surface they were made from. The buffers go last, when no surface uses
// them any more.
CoverSurface::~CoverSurface() {
  if (frame_) wl_callback_destroy(frame_);
  if (lockSurface_) ext_session_lock_surface_v1_destroy(lockSurface_);
  if (layerSurface_) zwlr_layer_surface_v1_destroy(layerSurface_);
  if (toplevel_) xdg_toplevel_destroy(toplevel_);
  if (xdgSurface_) xdg_surface_destroy(xdgSurface_);
  wl_surface_destroy(surface_);
  slots_.clear();
}

void CoverSurface::Configure(std::uint32_t serial, int width, int height) {
  if (lockSurface_) ext_session_lock_surface_v1_ack_configure(lockSurface_, serial);
  if (layerSurface_) zwlr_layer_surface_v1_ack_configure(layerSurface_, serial);
  if (xdgSurface_) xdg_surface_ack_configure(xdgSurface_, serial);
  // The acknowledgement takes effect with the next commit, so one is made even though nothing
  // changed. While shown_ is still false the same size goes on to the full path, which gives a
  // first buffer that could not be had before another try.
  if (width == width_ && height == height_ && shown_) {
    wl_surface_commit(surface_);
    return;
  }
  Resize(width, height);
  // Black at once, the whole surface: the output is covered from its first
  // buffer on.
  const RECT all{0, 0, width_, height_};
  if (Slot* slot = FreeSlot()) {
    CopyToSlot(*slot, {all});
    Commit(*slot, {all});
    MissElsewhere(*slot, {all});
    shown_ = true;
  }
}

// At least one pixel a side, so a 0 x 0 configure still yields a valid buffer. The old buffers
// have the old size and cannot be reused; the picture starts again as opaque black.
void CoverSurface::Resize(int width, int height) {
  width_ = std::max(width, 1);
  height_ = std::max(height, 1);
  picture_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0xFF000000u);
  slots_.clear();
}

// Returns a buffer the compositor does not hold, making one while there are fewer than kSlots, or
// null when none comes free in time, the connection fails or no memory can be had. The pointer
// goes into slots_, so it holds only until the next call or Resize changes that vector.
CoverSurface::Slot* CoverSurface::FreeSlot() {
  for (Slot& slot : slots_)
    if (!slot.buffer->busy()) return &slot;
  if (slots_.size() >= kSlots) {
    // All held by the compositor: it releases one soon after the next refresh.
    const auto deadline = std::chrono::steady_clock::now() +
      std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(kFrameTimeout));
    while (std::chrono::steady_clock::now() < deadline) {
      if (!client_.Dispatch(kRefreshSeconds)) return nullptr;
      for (Slot& slot : slots_)
        if (!slot.buffer->busy()) return &slot;
    }
    return nullptr;
  }
  auto buffer = ShmBuffer::Create(client_.globals().shm, width_, height_);
  if (!buffer) return nullptr;
  // Marked whole because a new buffer has none of the picture yet; this also lets Miss skip it
  // until its first copy.
  slots_.push_back(Slot{std::move(buffer), {}, true});
  return &slots_.back();
}

void CoverSurface::CopyToSlot(Slot& slot, const std::vector<RECT>& rects) {
  std::uint32_t* to = slot.buffer->pixels();
  // The full copy makes both lists redundant, since picture_ already contains the rectangles being
  // presented.
  if (slot.whole) {
    std::memcpy(to, picture_.data(), picture_.size() * sizeof(std::uint32_t));
  } else {
    for (const RECT& r : slot.missed) CopyRect(to, width_, picture_.data(), width_, r);
    for (const RECT& r : rects) CopyRect(to, width_, picture_.data(), width_, r);
  }
  slot.missed.clear();
  slot.whole = false;
}

// What a buffer missed is kept coarse once it grows: copying a few tiles
// more costs far less than copying the whole picture whenever the compositor
// holds the other buffer for a frame.
void CoverSurface::Miss(Slot& slot, const std::vector<RECT>& rects) {
  // A buffer due a full copy needs no list.
  if (slot.whole) return;
  slot.missed.insert(slot.missed.end(), rects.begin(), rects.end());
  if (slot.missed.size() > kMissedRects) slot.missed = CoarseDamage(slot.missed, width_, height_);
}

void CoverSurface::MissElsewhere(const Slot& written, const std::vector<RECT>& rects) {
  for (Slot& slot : slots_)
    if (&slot != &written) Miss(slot, rects);
}

// Hands the buffer over; it counts as busy from here on, so FreeSlot passes it by until it is
// released.
void CoverSurface::Commit(Slot& slot, const std::vector<RECT>& damage) {
  wl_surface_attach(surface_, slot.buffer->buffer(), 0, 0);
  for (const RECT& r : CoarseDamage(damage, width_, height_))
    wl_surface_damage_buffer(surface_, r.left, r.top, r.right - r.left, r.bottom - r.top);
  // Only the newest commit's callback is waited for. The request for it has to come before
  // wl_surface_commit, because it belongs to the state which that commit applies.
  if (frame_) wl_callback_destroy(frame_);
  frame_ = wl_surface_frame(surface_);
  wl_callback_add_listener(frame_, &kFrameListener, this);
  slot.buffer->SetBusy();
  wl_surface_commit(surface_);
  client_.Flush();
}

void CoverSurface::FrameDone() {
  if (frame_) wl_callback_destroy(frame_);
  frame_ = nullptr;
}

void CoverSurface::Present(const std::uint32_t* pixels, int stride, int x, int y, int width, int height) {
  const RECT r{x, y, x + width, y + height};
  // `pixels` is the rectangle's first pixel: make it the picture's origin.
  PresentRegion(pixels - x - static_cast<std::ptrdiff_t>(y) * stride, stride, &r, 1);
}

// The rectangles use the surface's coordinates, with origin standing for its pixel 0, 0. Parts
// outside the surface are dropped, and a call that leaves nothing makes no commit.
void CoverSurface::PresentRegion(const std::uint32_t* origin, int stride, const RECT* rects, int count) {
  if (!shown_ || closed_) return;
  std::vector<RECT> changed;
  for (int i = 0; i < count; ++i) {
    const RECT r = Clip(rects[i], width_, height_);
    if (Empty(r)) continue;
    // The picture is updated before a buffer is sought, so a frame that finds none is not lost:
    // its rectangles go on every buffer's list and are copied with the next write.
    CopyRect(picture_.data(), width_, origin, stride, r);
    changed.push_back(r);
  }
  if (changed.empty()) return;
  Slot* slot = FreeSlot();
  if (!slot) return MissAll(changed);
  CopyToSlot(*slot, changed);
  Commit(*slot, changed);
  MissElsewhere(*slot, changed);
}

void CoverSurface::Overlay(const std::function<RECT(std::uint32_t* pixels, int stride)>& draw) {
  if (!shown_ || closed_) return;
  Slot* slot = FreeSlot();
  if (!slot) return;
  // There is nothing new to copy, but the compositor will show the entire buffer, so whatever it
  // missed has to go in before the drawing does.
  CopyToSlot(*slot, {});
  const RECT drawn = Clip(draw(slot->buffer->pixels(), width_), width_, height_);
  if (Empty(drawn)) return;
  // The drawing exists in this one buffer and not in picture_. Its rectangle is not put on this
  // buffer's own list; Uncover is what does that.
  Commit(*slot, {drawn});
  MissElsewhere(*slot, {drawn});
}

// Copies the area back from picture_ into the next buffer and lists it for the others, among them
// the one that was drawn on.
void CoverSurface::Uncover(const RECT& area) {
  const RECT r = Clip(area, width_, height_);
  if (Empty(r) || !shown_ || closed_) return;
  Slot* slot = FreeSlot();
  if (!slot) return MissAll({r});
  CopyToSlot(*slot, {r});
  Commit(*slot, {r});
  MissElsewhere(*slot, {r});
}

void CoverSurface::MissAll(const std::vector<RECT>& rects) {
  for (Slot& slot : slots_) Miss(slot, rects);
}

// Returns once FrameDone has cleared frame_, at once if no callback is outstanding. The wait ends
// early on any event, hence the loop; a closed surface, a broken connection or the time limit also
// end it, so a hidden output cannot stall the show.
void CoverSurface::AwaitFrame() {
  const auto deadline = std::chrono::steady_clock::now() +
      std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(kFrameTimeout));
  while (frame_ && !closed_) {
    const double left = std::chrono::duration<double>(deadline - std::chrono::steady_clock::now()).count();
    if (left <= 0) break;
    wait_(left);
    if (client_.Broken()) break;
  }
}

// An estimate, not a measurement: one refresh at 60 Hz, about 0.017 s, while a callback is
// outstanding, otherwise 0.
double CoverSurface::SecondsUntilFrameDue() { return frame_ ? kRefreshSeconds : 0.0; }

}  // namespace orbelune
