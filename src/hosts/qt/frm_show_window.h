#pragma once
// The full-screen show window on Linux: borderless, black, over the primary
// monitor, captioned "Orbelune". It builds the window, turns its events into
// calls on the show's run (ShowRun) and answers the run's window primitives;
// it keeps the show's windows on top and watches what other programs do to
// them. Every other monitor gets a MonitorWindow; input on any of them
// counts as input here.
#include <QWidget>
#include <memory>

#include "hosts/qt/monitor_list.h"
#include "hosts/qt/show_input.h"
#include "hosts/show_form.h"
#include "hosts/show_run.h"
#include "platform/gdi.h"
#include "platform/linux/own_window_watch.h"
#include "platform/qt/covered_window.h"
#include "platform/x11/stack_guard.h"

namespace orbelune {

class SurfaceWidget;

class FrmShow : public CoveredWindow, public ShowForm, public ShowInput {
 public:
  FrmShow();
  ~FrmShow() override;

  // The modal show; false when the screen could not be locked.
  bool ShowModal();

  bool TakeInput(QEvent* e, QPointF offset, const QWidget& window) override;
  // The run while the modal show runs, else none.
  const ShowRun* Run() const { return run_; }

  // The show run's window primitives.
  HWND Handle() const override;
  void SetWaitPointer() override;
  void SetArrowPointer() override;
  int CanvasPixels() const override;
  std::vector<Monitor> Monitors() override;
  std::optional<std::vector<Monitor>> ChangedMonitors() override;
  void Cover(const ShowArea& area) override;
  Pixels ClientPixels() const override;
  HDC WindowDC() override;
  std::unique_ptr<OtherMonitorWindow> MakeMonitorWindow(const ShowArea& area, int number) override;
  void ShowOnTop() override;
  void Repaint() override;
  void ClearWindow() override;
  void RequestClose() override;
  bool MakeWindowAgain() override;

 protected:
  bool event(QEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;
  void changeEvent(QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  bool focusNextPrevChild(bool next) override;

 private:
  void TakenAway(OwnWindowWatch::Act act);
  void HoldNativeWindow();
  void ReleaseWindowDC();
  std::vector<KeptWindow> Kept();

  ShowRun* run_ = nullptr;  // while the modal show runs
  SurfaceWidget* surface_ = nullptr;  // the client area that frames are shown on
  HDC windowDC_ = 0;
  MonitorList monitors_;  // as last laid out
  bool monitorsChanged_ = false;
  std::unique_ptr<MonitorWatch> monitorWatch_;
  std::unique_ptr<OwnWindowWatch> watch_;  // what other programs do to the window
  std::unique_ptr<StackGuard> guard_;  // keeps the show's windows on top, whole
  QRect place_;  // where this window belongs, in the toolkit's units
};

}  // namespace orbelune
