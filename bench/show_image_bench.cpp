// One frame at 1920 x 1080: the engine's ShowImage against the same frame
// drawn with QPainter, with cairo (no antialiasing), and against the floor of
// a full clear plus the sprite copies done with memset and memcpy.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstring>
#include <memory>

#include "frame_scene.h"
#include "platform/text_canvas.h"

namespace orbelune::bench {
namespace {

constexpr int kWidth = 1920, kHeight = 1080;

Settings DefaultShow() { return Settings{70, 15, "John Doe", "16711680", "Arial", "0", "0", -1, -1, 0, 5}; }
Settings LargestShow() {
  Settings s = DefaultShow();
  s.NumPics = 99;
  s.NumStars = 10;
  s.StarColor = -1;
  return s;
}

// A window that shows nothing: what is left is the composition of the
// frame, which is all the other libraries are asked to do.
struct NoScreen : PresentTarget {
  void Present(const std::uint32_t*, int, int, int, int, int) override {}
  void PresentRegion(const std::uint32_t*, int, const RECT*, int) override {}
};

// An engine in full flight: placed, ramped up and past its first frames.
struct Show {
  explicit Show(Settings s, bool fullClear = false, bool present = false)
      : settings(std::move(s)), engine(settings, flags), screen(kWidth, kHeight), canvas(100, 100) {
    window = present ? CreateWindowDC(screen, kWidth, kHeight) : CreateWindowDC(none, kWidth, kHeight);
    engine.PrepareRun(RunMode::FullScreen);
    engine.SetSurfaceSize(kWidth, kHeight);
    engine.Make_DCs(HostSurface{window, kWidth, kHeight, &canvas, RunMode::FullScreen});
    engine.PlaceAllObjects();
    engine.FullClearEachFrame = fullClear;
    for (int i = 0; i < 200; ++i) engine.NextFrame();
  }
  ~Show() {
    engine.ReleaseSurfaces();
    DeleteDC(window);
  }
  Settings settings;
  RunFlags flags;
  Engine engine;
  MemoryScreen screen;
  NoScreen none;
  TextCanvas canvas;
  HDC window = 0;
};

Settings SettingsFor(const benchmark::State& state) {
  return state.range(0) != 0 ? LargestShow() : DefaultShow();
}

void Ours(benchmark::State& state, bool fullClear, bool present) {
  Show show(SettingsFor(state), fullClear, present);
  for (auto _ : state) show.engine.ShowImage();
}

void BM_ShowImage_Ours(benchmark::State& state) { Ours(state, false, false); }
void BM_ShowImage_OursFullClear(benchmark::State& state) { Ours(state, true, false); }
// The same, with the changed rectangles copied into a window's picture.
void BM_ShowImage_OursPresented(benchmark::State& state) { Ours(state, false, true); }

void BM_ShowImage_QPainter(benchmark::State& state) {
  Show show(SettingsFor(state));
  const FrameScene scene = SceneOf(show.engine, show.settings);
  const QImage strip(reinterpret_cast<const uchar*>(scene.strip.data()), scene.stripWidth,
                     scene.stripHeight, QImage::Format_RGB32);
  QImage frame(kWidth, kHeight, QImage::Format_RGB32);
  for (auto _ : state) {
    QPainter p(&frame);
    p.fillRect(frame.rect(), Qt::black);
    for (const SpriteCopy& s : scene.sprites) {
      p.drawImage(QPoint(s.x, s.y), strip, QRect(0, s.srcY, s.width, s.height));
    }
    p.setPen(QPen(Qt::black, 1));
    for (const Disc& d : scene.discs) {
      p.setBrush(QColor::fromRgb(d.fill));
      p.drawEllipse(QRect(d.x, d.y, d.diameter - 1, d.diameter - 1));
    }
    p.end();
    benchmark::DoNotOptimize(frame.constBits());
  }
}

void BM_ShowImage_Cairo(benchmark::State& state) {
  Show show(SettingsFor(state));
  const FrameScene scene = SceneOf(show.engine, show.settings);
  std::vector<std::uint32_t> stripCopy = scene.strip;
  cairo_surface_t* strip = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(stripCopy.data()), CAIRO_FORMAT_RGB24, scene.stripWidth,
      scene.stripHeight, scene.stripWidth * 4);
  cairo_surface_t* frame = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight);
  cairo_t* cr = cairo_create(frame);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  cairo_set_line_width(cr, 1.0);
  for (auto _ : state) {
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_paint(cr);
    for (const SpriteCopy& s : scene.sprites) {
      cairo_set_source_surface(cr, strip, s.x, s.y - s.srcY);
      cairo_rectangle(cr, s.x, s.y, s.width, s.height);
      cairo_fill(cr);
    }
    for (const Disc& d : scene.discs) {
      const double r = d.diameter / 2.0;
      cairo_new_path(cr);
      cairo_arc(cr, d.x + r, d.y + r, r - 0.5, 0, 6.283185307179586);
      cairo_set_source_rgb(cr, ((d.fill >> 16) & 0xFF) / 255.0, ((d.fill >> 8) & 0xFF) / 255.0,
                           (d.fill & 0xFF) / 255.0);
      cairo_fill_preserve(cr);
      cairo_set_source_rgb(cr, 0, 0, 0);
      cairo_stroke(cr);
    }
    cairo_surface_flush(frame);
    benchmark::DoNotOptimize(cairo_image_surface_get_data(frame));
  }
  cairo_destroy(cr);
  cairo_surface_destroy(frame);
  cairo_surface_destroy(strip);
}

// The least a full clear can cost: fill the frame, copy the sprite rows and
// fill each star's square, with memset and memcpy.
void BM_ShowImage_Floor(benchmark::State& state) {
  Show show(SettingsFor(state));
  const FrameScene scene = SceneOf(show.engine, show.settings);
  std::vector<std::uint32_t> frame(static_cast<std::size_t>(kWidth) * kHeight);
  for (auto _ : state) {
    std::memset(frame.data(), 0, frame.size() * 4);
    for (const SpriteCopy& s : scene.sprites) {
      const int x0 = std::max(s.x, 0), x1 = std::min(s.x + s.width, kWidth);
      const int y0 = std::max(s.y, 0), y1 = std::min(s.y + s.height, kHeight);
      for (int y = y0; y < y1 && x0 < x1; ++y) {
        std::memcpy(&frame[static_cast<std::size_t>(y) * kWidth + x0],
                    &scene.strip[static_cast<std::size_t>(s.srcY + y - s.y) * scene.stripWidth + x0 - s.x],
                    static_cast<std::size_t>(x1 - x0) * 4);
      }
    }
    for (const Disc& d : scene.discs) {
      const int x0 = std::max(d.x, 0), x1 = std::min(d.x + d.diameter, kWidth);
      const int y0 = std::max(d.y, 0), y1 = std::min(d.y + d.diameter, kHeight);
      for (int y = y0; y < y1 && x0 < x1; ++y) {
        std::memset(&frame[static_cast<std::size_t>(y) * kWidth + x0], 0xFF,
                    static_cast<std::size_t>(x1 - x0) * 4);
      }
    }
    benchmark::DoNotOptimize(frame.data());
    benchmark::ClobberMemory();
  }
}

}  // namespace

// Argument 0: the default show (15 images, 75 stars); 1: the largest (99
// images, 990 coloured stars).
BENCHMARK(BM_ShowImage_Ours)->ArgName("largest")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShowImage_OursPresented)->ArgName("largest")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShowImage_OursFullClear)->ArgName("largest")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShowImage_QPainter)->ArgName("largest")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShowImage_Cairo)->ArgName("largest")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShowImage_Floor)->ArgName("largest")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace orbelune::bench
