#pragma once
// The full-screen show window: borderless, black, over the primary monitor,
// captioned "Orbelune" so that a second show finds it. It hosts one run of
// the engine; its handlers are short and call the show's rules. Every other
// monitor gets a window of its own with a flight of its own (ShowMonitors),
// driven by the same frame loop; input on any of them counts as input here.
#include <QWidget>
#include <memory>

#include "hosts/qt/show_input.h"
#include "hosts/qt/show_monitors.h"
#include "hosts/show_handlers.h"
#include "platform/gdi.h"
#include "platform/qt/covered_window.h"
#include "platform/own_window_watch.h"
#include "platform/x11/stack_guard.h"

namespace orbelune {

class Engine;
class SurfaceWidget;
class TextCanvas;

class FrmShow : public CoveredWindow, public ShowForm, public ShowInput {
 public:
  FrmShow();
  ~FrmShow() override;

  // The modal show: load, show, then handle events until the window has
  // closed. The first show counts as the first activation.
  void ShowModal();

  bool TakeInput(QEvent* e, QPointF offset, const QWidget& window) override;
  void RequestClose() override { AskToClose(); }

  // What the show's handlers ask of the window.
  HWND Handle() const override;
  void SetWaitPointer() override;
  void SetArrowPointer() override;
  void CoverScreen() override;
  void MakeSurfaces() override;
  void BuildOthers() override;
  void PlaceOthers(bool leadFlies) override;
  void ReleaseOthers() override;
  std::vector<Engine*> FlyingEngines() override;
  void Repaint() override;
  void ClearWindow() override;
  bool Closed() const override { return closed_; }

 protected:
  bool event(QEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;
  void changeEvent(QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  bool focusNextPrevChild(bool next) override;

 private:
  void Form_Resize();
  void Form_KeyDown();
  void Form_MouseDown();
  void Form_MouseMove(float x, float y, const QWidget& window);

  void AskToClose();
  void TakenAway(OwnWindowWatch::Act act);
  void Cover(const ShowMonitors::Lead& lead);
  void CoverAnew(const ShowMonitors::Lead& lead);
  void ReleaseWindowDC();

  std::unique_ptr<TextCanvas> picName0_;  // hidden; the message is rendered on it
  SurfaceWidget* surface_ = nullptr;      // the client area that frames are shown on
  std::unique_ptr<ShowMonitors> monitors_;  // the other monitors' windows
  bool leadFlies_ = false;  // this window's surface has room for a flight
  HDC windowDC_ = 0;
  std::unique_ptr<OwnWindowWatch> watch_;  // what other programs do to the window
  std::unique_ptr<StackGuard> guard_;  // keeps the show's windows on top, whole
  QRect place_;  // where this window belongs, in the toolkit's units
  bool windowGone_ = false;  // another program destroyed the native window
  bool activationDue_ = false;  // the frame loop is to start from the modal loop
  bool closed_ = false;
};

}  // namespace orbelune
