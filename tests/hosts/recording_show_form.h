#pragma once
// A show form without a window: it answers the run's primitives from a
// scripted set of monitors, keeps what is presented to it, and records every
// call in a line of its own, so that a test compares the calls that the
// show's sequence makes. Events reach the run from a script keyed by the
// pass of the frame loop (the run asks for changed monitors before each).
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "support/screen_capture.h"
#include "hosts/show_form.h"
#include "hosts/show_run.h"

namespace orbelune::test {

inline std::string RectText(const RECT& r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + " " +
         std::to_string(r.right - r.left) + "x" + std::to_string(r.bottom - r.top);
}

class RecordingShowForm;

class RecordingMonitorWindow : public OtherMonitorWindow {
 public:
  RecordingMonitorWindow(RecordingShowForm& form, const ShowArea& area, int number);
  ~RecordingMonitorWindow() override;
  const ShowArea& Area() const override { return area_; }
  void Build(const FlightShare& share) override;
  void ShowOver() override;
  void Place() override;
  Engine* Flying() override { return flight_.Flying(); }
  void Release() override;
  const ScreenCapture& Screen() const { return screen_; }

 private:
  void Record(const std::string& call);
  RecordingShowForm& form_;
  ShowArea area_;
  int number_;
  ScreenCapture screen_;
  MonitorFlight flight_;
};

class RecordingShowForm : public ShowForm {
 public:
  explicit RecordingShowForm(std::vector<Monitor> laid) : monitors(std::move(laid)) {}

  std::vector<std::string> calls;
  std::vector<Monitor> monitors;
  // Before pass N of the frame loop (1 and on).
  std::map<int, std::function<void(ShowRun&)>> atPass;
  // Inside the load, when the window is first put over its area.
  std::function<void(ShowRun&)> atCover;
  std::optional<std::vector<Monitor>> changed;  // handed over at the next pass
  ShowRun* run = nullptr;
  bool canMakeWindowAgain = true;  // what MakeWindowAgain answers
  int passes = 0;
  std::map<int, RecordingMonitorWindow*> others;  // by number, while they live

  void Record(const std::string& call) { calls.push_back(call); }
  int Frames() const { return screen_ ? screen_->Frames() : 0; }

  HWND Handle() const override { return 0; }
  void SetWaitPointer() override { Record("SetWaitPointer"); }
  void SetArrowPointer() override { Record("SetArrowPointer"); }
  int CanvasPixels() const override { return 100; }
  std::vector<Monitor> Monitors() override {
    Record("Monitors");
    return monitors;
  }
  std::optional<std::vector<Monitor>> ChangedMonitors() override {
    ++passes;
    if (const auto event = atPass.find(passes); event != atPass.end()) event->second(*run);
    return std::exchange(changed, std::nullopt);
  }
  void Cover(const ShowArea& area) override {
    Record("Cover " + RectText(area.rect));
    ReleaseDC();
    size_ = Pixels{area.rect.right - area.rect.left, area.rect.bottom - area.rect.top};
    if (atCover) std::exchange(atCover, nullptr)(*run);
  }
  Pixels ClientPixels() const override { return size_; }
  HDC WindowDC() override {
    if (!dc_) {
      Record("WindowDC");
      screen_ = std::make_unique<ScreenCapture>(std::max(size_.width, 1), std::max(size_.height, 1));
      dc_ = CreateWindowDC(*screen_, size_.width, size_.height);
    }
    return dc_;
  }
  std::unique_ptr<OtherMonitorWindow> MakeMonitorWindow(const ShowArea& area, int number) override {
    return std::make_unique<RecordingMonitorWindow>(*this, area, number);
  }
  void ShowOnTop() override { Record("ShowOnTop"); }
  void Repaint() override { Record("Repaint"); }
  void ClearWindow() override { Record("ClearWindow"); }
  // As a window's close does: the run's query-close and close.
  void RequestClose() override {
    Record("RequestClose");
    Record(run->Close() ? "closed" : "close refused");
  }
  bool MakeWindowAgain() override {
    Record("MakeWindowAgain");
    return canMakeWindowAgain;
  }
  ~RecordingShowForm() override { ReleaseDC(); }

 private:
  void ReleaseDC() {
    if (dc_) DeleteDC(dc_);
    dc_ = 0;
  }
  Pixels size_;
  std::unique_ptr<ScreenCapture> screen_;
  HDC dc_ = 0;
};

inline RecordingMonitorWindow::RecordingMonitorWindow(RecordingShowForm& form, const ShowArea& area,
                                                      int number)
    : form_(form),
      area_(area),
      number_(number),
      screen_(area.rect.right - area.rect.left, area.rect.bottom - area.rect.top) {
  form_.others[number_] = this;
}
inline RecordingMonitorWindow::~RecordingMonitorWindow() { form_.others.erase(number_); }
inline void RecordingMonitorWindow::Record(const std::string& call) {
  form_.Record("monitor " + std::to_string(number_) + " " + call);
}
inline void RecordingMonitorWindow::Build(const FlightShare& share) {
  Record("Build " + RectText(area_.rect) + (area_.flies ? "" : " (black)"));
  flight_.Build(area_, screen_, share);
}
inline void RecordingMonitorWindow::ShowOver() { Record("ShowOver"); }
inline void RecordingMonitorWindow::Place() {
  Record("Place");
  flight_.Place();
}
inline void RecordingMonitorWindow::Release() {
  Record("Release");
  flight_.Release();
}

}  // namespace orbelune::test
