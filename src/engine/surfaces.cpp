// The back buffer, the text strip and the star brushes of one run.
#include <cmath>

#include "core/convert.h"
#include "core/error_trap.h"
#include "core/runtime_error.h"
#include "engine/engine.h"
#include "platform/text_canvas.h"
#include "platform/toolkit.h"

namespace orbelune {
namespace {

constexpr COLORREF kShadowColour = 0x00C0C0C0;
constexpr std::array<COLORREF, 4> kStarColours{0x0032327D, 0x00327D32, 0x007D3232, 0x007D7D7D};

TextCanvas& CanvasOf(const HostSurface& host) {
  if (!host.canvas) throw RuntimeError(kObjectNotSet);
  return *host.canvas;
}

COLORREF ColourOf(const std::string& text) {
  const std::int32_t value = ToInt32(ToNumber(text));
  if (value < 0 || value > 0x00FFFFFF) throw RuntimeError(kInvalidPropertyValue);
  return static_cast<COLORREF>(value);
}

}  // namespace

void Engine::Make_DCs(const HostSurface& host) {
  const bool full = host.mode == RunMode::FullScreen;
  // A value that fails (a colour that does not read) fails for every size:
  // it is told once, not 36 times.
  ErrorTrap trap = reportsErrors_ ? ErrorTrap{full ? "Show - Make_DCs" : "Preview - Make_DCs", {kInvalidCall, kOverflow, kInvalidPropertyValue}}
                                  : ErrorTrap::Silent();
  trap.ReportingEachCodeOnce();
  const std::int16_t maxSize = full ? 36 : 18;
  presentDC_ = host.hostDC;
  damage_.Forget();
  ink_.Forget();

  trap([&] { BackBufferDC = CreateCompatibleDC(host.hostDC); });
  trap([&] { BackBufferBitmap = CreateCompatibleBitmap(host.hostDC, host.width, host.height); });
  trap([&] { BackBufferOldBitmap = SelectObject(BackBufferDC, BackBufferBitmap); });
  if (host.pictures && host.pictures->maxTextSize == maxSize)
    SharePictures(host.pictures);
  else
    RenderPictures(host, trap, maxSize);
  if (settings_.StarColor != 0) {
    for (std::size_t i = 0; i < kStarColours.size(); ++i) {
      trap([&] { StarBrushes[i + 1] = CreateSolidBrush(kStarColours[i]); });
    }
  }
}

// The message at every size from maxSize down to 1, one under another, in
// the canvas; then copied into a strip of the run's own.
void Engine::RenderPictures(const HostSurface& host, const ErrorTrap& trap, std::int16_t maxSize) {
  const bool full = host.mode == RunMode::FullScreen;
  const std::string& text = settings_.UserText;
  trap([&] { CanvasOf(host).SetBackColor(0x00000000); });
  trap([&] { CanvasOf(host).SetFontName(settings_.UserFntNm); });
  trap([&] { CanvasOf(host).SetFontBold(ToBoolean(settings_.UserFntBd)); });
  trap([&] { CanvasOf(host).SetFontItalic(ToBoolean(settings_.UserFntIt)); });
  trap([&] { CanvasOf(host).SetFontSize(maxSize); });
  trap([&] { CanvasOf(host).SetWidth(static_cast<float>(CanvasOf(host).TextWidth(text) * 1.05)); });
  trap([&] { CanvasOf(host).SetHeight(2500); });
  std::int16_t t = 0;
  for (std::int16_t size = maxSize; size >= 1; --size) {
    SpriteCell& cell = SpriteStrip[static_cast<std::size_t>(size)];
    trap([&] { CanvasOf(host).SetFontSize(size); });
    if (settings_.ShadEnabl != 0) {
      trap([&] { CanvasOf(host).SetForeColor(kShadowColour); });
      trap([&] { CanvasOf(host).SetCurrentX(1); });
      trap([&] { CanvasOf(host).SetCurrentY(static_cast<float>(t) + 1); });
      trap([&] { CanvasOf(host).Print(text); });
    }
    trap([&] { CanvasOf(host).SetForeColor(ColourOf(settings_.UserColor)); });
    trap([&] { CanvasOf(host).SetCurrentX(0); });
    trap([&] { CanvasOf(host).SetCurrentY(t); });
    trap([&] { CanvasOf(host).Print(text); });
    trap([&] { cell.SrcX = 0; });
    trap([&] { cell.SrcY = t; });
    trap([&] { cell.Width = ToInt32(static_cast<double>(CanvasOf(host).TextWidth(text)) * 1.05); });
    trap([&] { cell.Height = ToInt32(CanvasOf(host).TextHeight(text)); });
    trap([&] { t = ToInt16(static_cast<float>(t) + CanvasOf(host).TextHeight(text)); });
  }
  trap([&] { CanvasOf(host).SetHeight(t); });
  trap([&] { SpriteDC = CreateCompatibleDC(host.hostDC); });
  trap([&] {
    SpriteBitmap = CreateCompatibleBitmap(host.hostDC, CanvasOf(host).Width(), CanvasOf(host).Height());
  });
  trap([&] { SpriteOldBitmap = SelectObject(SpriteDC, SpriteBitmap); });
  trap([&] {
    TextCanvas& canvas = CanvasOf(host);
    BitBlt(SpriteDC, 0, 0, canvas.Width(), canvas.Height(), canvas.hDC(), 0, 0, SRCCOPY);
  });
  if (full) trap([] { YieldToWindowSystem(); });
  trap([&] { CanvasOf(host).ClearPicture(); });
  trap([&] { CanvasOf(host).SetHeight(1); });
  trap([&] { CanvasOf(host).SetWidth(1); });
  trap([] { YieldToWindowSystem(); });
  pictures_ = std::make_shared<const SpritePictures>(maxSize, SpriteDC, SpriteBitmap,
                                                     SpriteOldBitmap, SpriteStrip);
}

// Another engine's strip, drawn from as this run's own: the cells that the
// run renders take that strip's places, the others stay as they are.
void Engine::SharePictures(std::shared_ptr<const SpritePictures> pictures) {
  SpriteDC = pictures->dc;
  SpriteBitmap = pictures->bitmap;
  SpriteOldBitmap = pictures->oldBitmap;
  for (std::size_t size = 1; size <= static_cast<std::size_t>(pictures->maxTextSize); ++size)
    SpriteStrip[size] = pictures->strip[size];
  pictures_ = std::move(pictures);
}

void Engine::ReleaseSurfaces() {
  SelectObject(BackBufferDC, BackBufferOldBitmap);
  DeleteObject(BackBufferBitmap);
  DeleteDC(BackBufferDC);
  pictures_.reset();  // the strip goes with the last engine that draws from it
  if (settings_.StarColor != 0) {
    for (std::size_t i = 1; i <= 4; ++i) DeleteObject(StarBrushes[i]);
  }
  // The handles are dead now; forgetting them keeps a stray frame from
  // drawing with whatever might reuse them.
  BackBufferDC = BackBufferBitmap = BackBufferOldBitmap = 0;
  SpriteDC = SpriteBitmap = SpriteOldBitmap = 0;
  StarBrushes.fill(0);
  presentDC_ = 0;
  damage_.Forget();
  ink_.Forget();
}

}  // namespace orbelune
