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
// Presenting copies the rectangles into the picture and shows only them. On
// X11 the surface is a native window of its own, and once that window exists
// (and its visual takes the picture's 32-bit pixels as they are) the picture
// lives in memory shared with the X server and each frame is put straight
// onto the window (platform/x11/window_picture.h): no drawing or copying by
// the toolkit, and no merging of small rectangles into their bounding box.
// Elsewhere (offscreen, the recorder) the rectangles are repainted through
// the toolkit. Either way an expose repaints from the picture. A bitmap of
// the picture's size made compatible with the surface's context is lent the
// picture itself (LendPicture), so frames composed there are shown without
// any copy in this process; there is then one full-size picture in all.
//
// Pacing: before a copy into its window context (AwaitFrame), the widget waits
// for the next beat of a fixed cadence of one frame per display refresh
// (QScreen::refreshRate, 60 Hz when unknown; frame_pacer.h), so no more than
// one frame per refresh reaches the screen and the time the engine spends
// between frames counts towards the refresh. The frame loop's turns come 60
// a second whatever the refresh; asking SecondsUntilFrameDue, the loop gives
// the widget only the frames it will show, as it is ready for them, so the
// wait seldom lasts (engine/turn_beat.h). That wait blocks on the event
// queue (WaitForEvents) and handles events meanwhile: input and close
// handlers may run inside a BitBlt to the window, before it has looked at its
// source, and may delete the surface.
#include <QImage>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/gdi.h"
#include "platform/frame_pacer.h"

namespace orbelune {

class CoveredWindow;
class WindowPicture;

class SurfaceWidget : public QWidget, public PresentTarget {
  Q_OBJECT

 public:
  explicit SurfaceWidget(QWidget* parent = nullptr);
  ~SurfaceWidget() override;

  PresentTarget& Target() { return *this; }
  // The picture as presented so far (device pixels, Format_RGB32), of the
  // widget's size; a view that the next present changes.
  const QImage& Picture();
  // Turns the wait before each frame off (for example when nothing is shown).
  void SetPacing(bool on);
  // Drawn over every presented frame before it is shown (the frame rate that
  // the daemon's modes show with -fps); returns the rectangle it drew on, in
  // device pixels. Empty: nothing is drawn.
  using Overlay = std::function<QRect(QImage& picture)>;
  void SetOverlay(Overlay overlay) { overlay_ = std::move(overlay); }
  // Whether frames go straight onto the native X window.
  bool PresentsDirectly() const { return direct_ != nullptr; }
  // This surface covers the whole client area of `window`, its top-level
  // window, which then paints nothing while frames go straight onto the
  // surface's own native window.
  void Cover(CoveredWindow& window);

  void Present(const std::uint32_t* pixels, int stride, int x, int y, int width,
               int height) override;
  void PresentRegion(const std::uint32_t* origin, int stride, const RECT* rects,
                     int count) override;
  void AwaitFrame() override;
  double SecondsUntilFrameDue() override;
  std::shared_ptr<LentPicture> LendPicture(int width, int height) override;

 protected:
  QPaintEngine* paintEngine() const override;
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void FitPicture();
  void TryDirect(const QSize& pixels);
  void LeaveDirect();
  void ViewDirectPicture();
  void TellCovered();
  std::uint32_t* WritablePixels();
  QRect CopyIn(std::uint32_t* picture, const std::uint32_t* pixels, int stride, int x, int y,
               int width, int height);
  void Show(const QRect& pixels);
  void DrawOverlay(std::uint32_t* picture);
  void EndFrame();
  double RefreshPeriod() const;

  QImage picture_;     // a read-only view of direct_'s pixels while presenting directly
  qreal ratio_ = 1.0;  // device pixels to one logical pixel
  std::unique_ptr<WindowPicture> direct_;
  bool directTried_ = false;  // for the present native window
  QPointer<CoveredWindow> covered_;
  std::weak_ptr<LentPicture> lent_;
  bool pacing_ = true;
  FramePacer pacer_;
  Overlay overlay_;
};

}  // namespace orbelune
