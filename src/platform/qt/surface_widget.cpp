#include "platform/qt/surface_widget.h"

#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/qt/covered_window.h"
#include "platform/x11/qt_connection.h"
#include "platform/x11/window_picture.h"
#include "platform/x11/x_connection.h"

namespace orbelune {
namespace {

constexpr double kDefaultRefresh = 60.0;

// A rectangle in logical coordinates covering `pixels` at `ratio` device
// pixels to one.
QRect Logical(const QRect& pixels, qreal ratio) {
  return QRectF(pixels.x() / ratio, pixels.y() / ratio, pixels.width() / ratio,
                pixels.height() / ratio)
      .toAlignedRect();
}

// The direct picture's memory, lent to a bitmap.
class LentMemory : public LentPicture {
 public:
  explicit LentMemory(std::shared_ptr<PictureMemory> memory) : memory_(std::move(memory)) {}
  std::uint32_t* Writable() override { return memory_->Writable(); }

 private:
  std::shared_ptr<PictureMemory> memory_;
};

bool IsBlack(const QImage& picture) {
  for (int y = 0; y < picture.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
    if (!std::all_of(row, row + picture.width(), [](QRgb p) { return p == kPictureBlack; }))
      return false;
  }
  return true;
}

QRect Device(const QRect& logical, qreal ratio) {
  return QRectF(logical.x() * ratio, logical.y() * ratio, logical.width() * ratio,
                logical.height() * ratio)
      .toAlignedRect();
}

}  // namespace

SurfaceWidget::SurfaceWidget(QWidget* parent) : QWidget(parent) {
  // Every paint covers its whole region from the picture.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
  // On X11 frames go straight to a window of the surface's own.
  if (ToolkitConnection()) setAttribute(Qt::WA_NativeWindow);
  picture_ = QImage(1, 1, QImage::Format_RGB32);
  picture_.fill(Qt::black);
}

SurfaceWidget::~SurfaceWidget() = default;

void SurfaceWidget::SetPacing(bool on) {
  if (on && !pacing_) pacer_.Restart();
  pacing_ = on;
}

const QImage& SurfaceWidget::Picture() {
  FitPicture();
  if (direct_) direct_->Data();  // a view of pixels that may still be being blackened
  return picture_;
}

void SurfaceWidget::resizeEvent(QResizeEvent*) { FitPicture(); }

// A hidden widget gets its resize event only when it is shown, so the
// picture is also fitted whenever something is presented. Once the native
// window exists the picture is made straight in the shared memory, never
// first in memory of the widget's own.
void SurfaceWidget::FitPicture() {
  ratio_ = devicePixelRatioF();
  const QSize pixels(static_cast<int>(std::lround(width() * ratio_)),
                     static_cast<int>(std::lround(height() * ratio_)));
  if (pixels.isEmpty()) return;
  if (!directTried_) TryDirect(pixels);
  if (pixels == picture_.size()) return;
  if (direct_) {
    direct_->Resize(pixels.width(), pixels.height());
    ViewDirectPicture();
    return;
  }
  QImage next(pixels, QImage::Format_RGB32);
  next.fill(Qt::black);
  const int rows = std::min(next.height(), picture_.height());
  const std::size_t bytes = static_cast<std::size_t>(std::min(next.width(), picture_.width())) * 4;
  for (int y = 0; y < rows; ++y) std::memcpy(next.scanLine(y), picture_.constScanLine(y), bytes);
  picture_ = std::move(next);
}

// Only once the native window exists can its visual be asked; a window that
// cannot take the pixels as they are keeps the toolkit's painting.
void SurfaceWidget::TryDirect(const QSize& size) {
  const WId window = internalWinId();
  if (!window) return;
  directTried_ = true;
  // Our own connection: replies to it do not wake the toolkit's event reader,
  // and errors about a window that vanished with a foreign parent never reach
  // the toolkit. The toolkit's connection has to have made the window first.
  XConnection& x = SharedXConnection();
  if (!ToolkitConnection() || !x) return;
  SyncToolkitConnection();
  direct_ = WindowPicture::Create(x.get(), static_cast<xcb_window_t>(window), size.width(),
                                  size.height());
  if (!direct_) return;
  // What was shown so far is kept; a black one (nothing shown yet) already is
  // the new picture, whose blackening is then not waited for.
  if (!IsBlack(picture_)) {
    std::uint32_t* pixels = direct_->Pixels();
    const int rows = std::min(size.height(), picture_.height());
    const std::size_t rowBytes =
        static_cast<std::size_t>(std::min(size.width(), picture_.width())) * 4;
    for (int y = 0; y < rows; ++y)
      std::memcpy(pixels + static_cast<std::ptrdiff_t>(y) * size.width(),
                  picture_.constScanLine(y), rowBytes);
  }
  ViewDirectPicture();
  // Qt paints nothing of its own on this window from now on; exposes come to
  // paintEvent.
  setAttribute(Qt::WA_PaintOnScreen);
  TellCovered();
}

// The native window went (or was replaced): the picture moves back into
// memory of the widget's own.
void SurfaceWidget::LeaveDirect() {
  if (!direct_) return;
  direct_->Data();  // the copy reads pixels that may still be being blackened
  picture_ = picture_.copy();
  direct_.reset();
  setAttribute(Qt::WA_PaintOnScreen, false);
  TellCovered();
}

void SurfaceWidget::Cover(CoveredWindow& window) {
  covered_ = &window;
  TellCovered();
}

void SurfaceWidget::TellCovered() {
  if (covered_) covered_->SetCovered(direct_ != nullptr);
}

// Read-only, so that no copy of it can write into the shared pixels.
void SurfaceWidget::ViewDirectPicture() {
  picture_ = QImage(reinterpret_cast<const uchar*>(direct_->Address()), direct_->Width(),
                    direct_->Height(), static_cast<qsizetype>(direct_->Width()) * 4,
                    QImage::Format_RGB32);
}

bool SurfaceWidget::event(QEvent* event) {
  if (event->type() == QEvent::WinIdChange &&
      !(direct_ && direct_->Window() == static_cast<xcb_window_t>(internalWinId()))) {
    LeaveDirect();
    directTried_ = false;
  }
  return QWidget::event(event);
}

QPaintEngine* SurfaceWidget::paintEngine() const {
  return direct_ ? nullptr : QWidget::paintEngine();
}

void SurfaceWidget::paintEvent(QPaintEvent* event) {
  if (direct_) {
    for (const QRect& r : event->region()) Show(Device(r, ratio_) & picture_.rect());
    EndFrame();
    return;
  }
  QPainter painter(this);
  for (const QRect& r : event->region())
    painter.drawImage(QRectF(r), picture_, QRectF(Device(r, ratio_)));
}

std::uint32_t* SurfaceWidget::WritablePixels() {
  // Cut off, the frames go through the toolkit's connection.
  if (direct_ && direct_->Cut()) LeaveDirect();
  FitPicture();
  if (direct_) return direct_->Pixels();
  return reinterpret_cast<std::uint32_t*>(picture_.bits());
}

// Copies the part of the rectangle that lies in the picture; returns that part.
QRect SurfaceWidget::CopyIn(std::uint32_t* picture, const std::uint32_t* pixels, int stride, int x,
                            int y, int width, int height) {
  const QRect part = QRect(x, y, width, height) & picture_.rect();
  if (part.isEmpty()) return part;
  const std::size_t bytes = static_cast<std::size_t>(part.width()) * 4;
  const std::ptrdiff_t pictureStride = picture_.bytesPerLine() / 4;
  // The pixels of a bitmap lent the picture are already in place.
  if (stride == pictureStride && pixels == picture + y * pictureStride + x) return part;
  for (int row = part.top(); row <= part.bottom(); ++row) {
    const std::uint32_t* from =
        pixels + static_cast<std::ptrdiff_t>(row - y) * stride + (part.left() - x);
    std::memcpy(picture + row * pictureStride + part.left(), from, bytes);
  }
  return part;
}

void SurfaceWidget::Show(const QRect& pixels) {
  if (pixels.isEmpty()) return;
  if (direct_)
    direct_->Put(pixels.x(), pixels.y(), pixels.width(), pixels.height());
  else
    update(Logical(pixels, ratio_));
}

void SurfaceWidget::DrawOverlay(std::uint32_t* picture) {
  if (!overlay_) return;
  QImage canvas(reinterpret_cast<uchar*>(picture), picture_.width(), picture_.height(),
                picture_.bytesPerLine(), QImage::Format_RGB32);
  Show(overlay_(canvas) & picture_.rect());
}

void SurfaceWidget::EndFrame() {
  if (direct_) direct_->Flush();
}

void SurfaceWidget::Present(const std::uint32_t* pixels, int stride, int x, int y, int width,
                            int height) {
  std::uint32_t* picture = WritablePixels();
  Show(CopyIn(picture, pixels, stride, x, y, width, height));
  DrawOverlay(picture);
  EndFrame();
}

void SurfaceWidget::PresentRegion(const std::uint32_t* origin, int stride, const RECT* rects,
                                  int count) {
  std::uint32_t* picture = WritablePixels();
  for (int i = 0; i < count; ++i) {
    const RECT& r = rects[i];
    Show(CopyIn(picture, origin + static_cast<std::ptrdiff_t>(r.top) * stride + r.left, stride,
                r.left, r.top, r.right - r.left, r.bottom - r.top));
  }
  DrawOverlay(picture);
  EndFrame();
}

std::shared_ptr<LentPicture> SurfaceWidget::LendPicture(int width, int height) {
  FitPicture();
  // One bitmap at a time: two drawing into the same pixels would spoil both.
  if (!direct_ || width != direct_->Width() || height != direct_->Height() || !lent_.expired())
    return nullptr;
  auto lent = std::make_shared<LentMemory>(direct_->Memory());
  lent_ = lent;
  return lent;
}

// Handlers that run inside the wait may close or delete this surface: the
// pacer touches nothing of it once the wait has begun, and nothing follows.
void SurfaceWidget::AwaitFrame() {
  if (pacing_) pacer_.BeforePresent(RefreshPeriod());
}

double SurfaceWidget::SecondsUntilFrameDue() {
  return pacing_ ? pacer_.SecondsUntilDue(RefreshPeriod()) : 0.0;
}

double SurfaceWidget::RefreshPeriod() const {
  const QScreen* s = screen();
  double rate = s ? s->refreshRate() : 0.0;
  if (!(rate >= 1.0 && rate <= 1000.0)) rate = kDefaultRefresh;
  return 1.0 / rate;
}

}  // namespace orbelune
