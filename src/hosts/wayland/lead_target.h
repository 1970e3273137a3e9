#pragma once
// The show window's context presents here: to whichever cover surface leads
// the flight now. A surface that goes with its output leaves the context
// presenting nowhere instead of into freed memory. Its frames are noted when
// a frame log is asked for (hosts/frame_log.h), as the toolkit's windows note
// theirs.
#include <memory>

#include "hosts/frame_log.h"
#include "platform/gdi.h"
#include "platform/wayland/cover_surface.h"

namespace orbelune {

class LeadTarget : public PresentTarget {
 public:
  // `monitor`: the show's window it serves (1: the show window).
  explicit LeadTarget(int monitor) : log_(FrameLog::FromEnvironment(monitor)) {}

  void Lead(CoverSurface* surface) { lead_ = surface; }
  CoverSurface* lead() const { return lead_; }
  // Off: frames are not paced (nothing follows them).
  void SetPacing(bool on) { pacing_ = on; }

  void Present(const std::uint32_t* pixels, int stride, int x, int y, int width, int height) override {
    if (!lead_) return;
    if (log_) log_->Stamp();
    lead_->Present(pixels, stride, x, y, width, height);
  }
  void PresentRegion(const std::uint32_t* origin, int stride, const RECT* rects, int count) override {
    if (!lead_) return;
    if (log_) log_->Stamp();
    lead_->PresentRegion(origin, stride, rects, count);
  }
  void AwaitFrame() override {
    if (lead_ && pacing_) lead_->AwaitFrame();
  }
  double SecondsUntilFrameDue() override {
    return lead_ && pacing_ ? lead_->SecondsUntilFrameDue() : 0.0;
  }

 private:
  CoverSurface* lead_ = nullptr;
  bool pacing_ = true;
  std::unique_ptr<FrameLog> log_;
};

}  // namespace orbelune
