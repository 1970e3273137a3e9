#pragma once
// The frame rate in the lower left corner, as the display modes of the X11
// screen-saver daemon draw it with -fps: a SurfaceWidget overlay that counts
// the frames it is drawn on and shows their rate over the last second.
#include <QElapsedTimer>
#include <QImage>
#include <QRect>
#include <QString>

namespace orbelune {

class FrameRateOverlay {
 public:
  FrameRateOverlay();
  QRect operator()(QImage& picture);
  const QString& Text() const { return text_; }

 private:
  QElapsedTimer clock_;
  int frames_ = 0;
  QString text_;
};

}  // namespace orbelune
