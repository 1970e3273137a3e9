#pragma once
// The full-screen show on Wayland, drawn by a host of our own: each output
// covered by a surface of ours (ScreenCover: a session lock, or layer-shell
// overlays with or without the input inhibitor), the flight on the first
// output, the others black. It implements the show window's form for the
// show's handlers; keys, buttons and pointer moves come from the seat, and
// a protected show asks its password on the lock's own surfaces.
#include <memory>
#include <optional>
#include <string>

#include "hosts/show_handlers.h"
#include "hosts/wayland/lead_target.h"
#include "platform/gdi.h"
#include "platform/wayland/screen_cover.h"
#include "platform/wayland/seat_input.h"
#include "platform/wayland/wayland_client.h"

namespace orbelune {

class LockPrompt;
class TextCanvas;

class WaylandShowForm : public ShowForm, public SeatInput {
 public:
  explicit WaylandShowForm(std::unique_ptr<WaylandClient> client);
  ~WaylandShowForm() override;

  // Load, cover, run; returns when the show has closed.
  void ShowModal();

  // What the show's handlers ask of the window.
  HWND Handle() const override { return 0; }
  void SetWaitPointer() override {}
  void SetArrowPointer() override {}
  void CoverScreen() override;
  void MakeSurfaces() override;
  void BuildOthers() override {}
  void PlaceOthers(bool leadFlies) override { leadFlies_ = leadFlies; }
  void ReleaseOthers() override {}
  std::vector<Engine*> FlyingEngines() override;
  void Repaint() override {}
  void ClearWindow() override;
  bool Closed() const override { return closed_; }
  std::optional<std::string> WhyInputCannotBeHeld() override;

  // The seat's input.
  void Key(const KeyPress& key) override;
  void Button() override;
  void PointerMoved(wl_surface* surface, double x, double y) override;

 private:
  std::optional<std::string> StartCover(CoverKind kind);
  void Pump(double seconds);
  void AskToClose();
  int AskPassword();
  void DrawPrompt();
  CoverSurface* PromptSurface() const;
  void FollowLead();
  CoverSurface* FirstSeen() const;
  void ReleaseWindowDC();

  std::unique_ptr<WaylandClient> client_;
  std::unique_ptr<ScreenCover> cover_;
  std::unique_ptr<TextCanvas> canvas_;  // hidden; the message is rendered on it
  LeadTarget target_;
  HDC windowDC_ = 0;
  LockPrompt* prompt_ = nullptr;  // while the password is asked
  RECT promptArea_{};
  bool leadFlies_ = false;
  bool closed_ = false;
};

}  // namespace orbelune
