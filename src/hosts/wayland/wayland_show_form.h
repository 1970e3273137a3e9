#pragma once
// The full-screen show on Wayland, drawn by a host of our own: each output
// covered by a surface of ours (ScreenCover: a session lock, or layer-shell
// overlays with or without the input inhibitor), each with a flight of its
// own. It is the show's form for the show's run; keys, buttons and pointer
// moves come from the seat, and a protected show asks its password on the
// lock's own surfaces.
#include <QSocketNotifier>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "hosts/show_form.h"
#include "hosts/wayland/lead_target.h"
#include "platform/gdi.h"
#include "platform/wayland/screen_cover.h"
#include "platform/wayland/seat_input.h"
#include "platform/wayland/wayland_client.h"

namespace orbelune {

class LockPrompt;
class ShowRun;
class WaylandMonitorWindow;

class WaylandShowForm : public ShowForm, public SeatInput {
 public:
  explicit WaylandShowForm(std::unique_ptr<WaylandClient> client);
  ~WaylandShowForm() override;

  // The modal show; false when it did not start (the screen could not be
  // locked, and the user has been told why).
  bool ShowModal();

  // What the show's run asks of the window.
  HWND Handle() const override { return 0; }
  void SetWaitPointer() override {}
  void SetArrowPointer() override {}
  int CanvasPixels() const override { return 100; }  // 1500 twips at 96 dpi
  std::vector<Monitor> Monitors() override;
  std::optional<std::vector<Monitor>> ChangedMonitors() override;
  void Cover(const ShowArea& area) override;
  Pixels ClientPixels() const override;
  HDC WindowDC() override;
  std::unique_ptr<OtherMonitorWindow> MakeMonitorWindow(const ShowArea& area, int number) override;
  void ShowOnTop() override {}
  void Repaint() override {}
  void ClearWindow() override;
  void RequestClose() override;
  std::optional<std::string> WhyInputCannotBeHeld() override;

  // The seat's input.
  void Key(const KeyPress& key) override;
  void Button() override;
  void PointerMoved(wl_surface* surface, double x, double y) override;

  void Forget(WaylandMonitorWindow* window);

 private:
  std::optional<std::string> StartCover(CoverKind kind);
  std::vector<Monitor> Look();
  void Pump(double seconds);
  int AskPassword();
  void DrawPrompt();
  CoverSurface* PromptSurface() const;
  void ReleaseWindowDC();

  std::unique_ptr<WaylandClient> client_;
  std::unique_ptr<QSocketNotifier> events_;  // our connection in the toolkit's waits
  std::unique_ptr<ScreenCover> cover_;
  std::vector<CoverSurface*> monitors_;  // the surfaces of the monitors last told, in order
  std::vector<WaylandMonitorWindow*> windows_;
  LeadTarget target_;
  HDC windowDC_ = 0;
  ShowRun* run_ = nullptr;
  LockPrompt* prompt_ = nullptr;  // while the password is asked
  RECT promptArea_{};
};

}  // namespace orbelune
