#pragma once
// The show window's context presents here: to whichever cover surface leads
// the flight now. A surface that goes with its output leaves the context
// presenting nowhere instead of into freed memory.
#include "platform/gdi.h"
#include "platform/wayland/cover_surface.h"

namespace orbelune {

class LeadTarget : public PresentTarget {
 public:
  void Lead(CoverSurface* surface) { lead_ = surface; }
  CoverSurface* lead() const { return lead_; }
  // Off: frames are not paced (nothing follows them).
  void SetPacing(bool on) { pacing_ = on; }

  void Present(const std::uint32_t* pixels, int stride, int x, int y, int width, int height) override {
    if (lead_) lead_->Present(pixels, stride, x, y, width, height);
  }
  void PresentRegion(const std::uint32_t* origin, int stride, const RECT* rects, int count) override {
    if (lead_) lead_->PresentRegion(origin, stride, rects, count);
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
};

}  // namespace orbelune
