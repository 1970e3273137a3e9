#pragma once
// The window surface that every host shows frames in: a widget that keeps the
// picture it was last given and is a PresentTarget, so a host hands it to
// CreateWindowDC and the engine's copies into that context land here.
//
//   SurfaceWidget surface;                 // a top-level window or a child
//   surface.resize(w, h);                  // the picture follows the size
//   HDC dc = CreateWindowDC(surface.Target(), w, h);
//   surface.winId();                       // when a native X window is needed
//
// Presenting copies the rectangles into the picture and repaints only them.
// Pacing: before a copy into its window context (AwaitFrame), the widget waits
// until one display refresh (QScreen::refreshRate, 60 Hz when unknown) has
// passed since the last frame it was given, so no more than one frame per
// refresh reaches the screen. That wait blocks on the event queue
// (WaitForEvents) and handles events meanwhile: input and close handlers may
// run inside a BitBlt to the window, before it has looked at its source.
#include <QImage>
#include <QResizeEvent>
#include <QWidget>
#include <cstdint>

#include "platform/gdi.h"

namespace orbelune {

class SurfaceWidget : public QWidget, public PresentTarget {
  Q_OBJECT

 public:
  explicit SurfaceWidget(QWidget* parent = nullptr);

  PresentTarget& Target() { return *this; }
  // The picture as presented so far (device pixels, Format_RGB32), of the
  // widget's size.
  const QImage& Picture();
  // Turns the wait after each frame off (for example when nothing is shown).
  void SetPacing(bool on) { pacing_ = on; }

  void Present(const std::uint32_t* pixels, int stride, int x, int y, int width,
               int height) override;
  void PresentRegion(const std::uint32_t* origin, int stride, const RECT* rects,
                     int count) override;
  void AwaitFrame() override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void FitPicture();
  void CopyIn(const std::uint32_t* pixels, int stride, int x, int y, int width, int height);
  double RefreshPeriod() const;

  QImage picture_;
  bool pacing_ = true;
  double lastFrame_ = -1.0;  // when the last frame was presented (monotonic)
};

}  // namespace orbelune
