// One frozen frame at 1920 x 1080, the same job for every library: clear
// (the whole frame, or only the rectangles the frame covers), copy one
// rectangle of the text strip per image, draw one outlined disc per star.
// Ours is the software raster the engine draws with; QPainter and cairo
// (no antialiasing) draw the same operations; the floor writes exactly our
// pixels with the least there is: fills (sixteen bytes a store, as ours) and
// memcpy of rows and spans worked out beforehand. Each benchmark reports how many of its pixels differ from
// ours. OursShowImage is the engine's whole frame (the flight step of every
// object included) from the same state every iteration.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstring>
#include <map>
#include <memory>

#include "frame_scene.h"
#include "platform/soft/pixel_fill.h"
#include "platform/text_canvas.h"
#include "settings/settings_file.h"

namespace orbelune::bench {
namespace {

constexpr int kWidth = 1920, kHeight = 1080;
constexpr std::uint32_t kBlack = 0xFF000000;

Settings LargestShow() {
  Settings s = DefaultSettings();
  s.Playspeed = 100;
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
  explicit Show(Settings s) : settings(std::move(s)), engine(settings, flags), canvas(100, 100) {
    window = CreateWindowDC(none, kWidth, kHeight);
    engine.PrepareRun(RunMode::FullScreen);
    engine.SetSurfaceSize(kWidth, kHeight);
    engine.Make_DCs(HostSurface{window, kWidth, kHeight, &canvas, RunMode::FullScreen});
    engine.PlaceAllObjects();
    for (int i = 0; i < 200; ++i) engine.NextFrame();
    scene = SceneOf(engine, settings);
  }
  ~Show() {
    engine.ReleaseSurfaces();
    DeleteDC(window);
  }
  Settings settings;
  RunFlags flags;
  Engine engine;
  NoScreen none;
  TextCanvas canvas;
  HDC window = 0;
  FrameScene scene;
};

// One show of each size for the whole run, so every benchmark draws the
// same frame. They are never destroyed: the drawing objects and the toolkit
// they use may be gone by the time static objects are.
Show& ShowFor(const benchmark::State& state) {
  static auto* shows = new std::map<int, std::unique_ptr<Show>>;
  const int largest = static_cast<int>(state.range(0));
  auto& show = (*shows)[largest];
  if (!show) show = std::make_unique<Show>(largest ? LargestShow() : DefaultSettings());
  return *show;
}

Clear ClearOf(const benchmark::State& state) {
  return state.range(1) != 0 ? Clear::Changed : Clear::Full;
}

std::vector<std::uint32_t> Blank() {
  return std::vector<std::uint32_t>(static_cast<std::size_t>(kWidth) * kHeight, kBlack);
}

// --- ours: the software raster, as the engine calls it ---------------------

struct OursFrame {
  explicit OursFrame(Show& s) : show(s), pixels(Blank()) {
    dc = CreatePixelsDC(pixels.data(), kWidth, kHeight, kWidth);
  }
  ~OursFrame() { DeleteDC(dc); }
  void Draw(Clear clear) {
    const FrameScene& s = show.scene;
    if (clear == Clear::Full) {
      BitBlt(dc, 0, 0, kWidth, kHeight, dc, 0, 0, BLACKNESS);
    } else {
      for (const RECT& r : s.covered)
        BitBlt(dc, r.left, r.top, r.right - r.left, r.bottom - r.top, dc, 0, 0, BLACKNESS);
    }
    for (const SpriteCopy& c : s.sprites)
      BitBlt(dc, c.x, c.y, c.width, c.height, show.engine.SpriteDC, 0, c.srcY, SRCCOPY);
    for (const Disc& d : s.discs) {
      const HGDIOBJ kept =
          d.brush > 0 ? SelectObject(dc, show.engine.StarBrushes[static_cast<std::size_t>(d.brush)]) : 0;
      Ellipse(dc, d.x, d.y, d.x + d.diameter, d.y + d.diameter);
      if (kept) SelectObject(dc, kept);
    }
  }
  Show& show;
  std::vector<std::uint32_t> pixels;
  HDC dc = 0;
};

// The reference every other benchmark is compared with.
const std::vector<std::uint32_t>& Reference(Show& show) {
  static auto* frames = new std::map<const Show*, std::vector<std::uint32_t>>;
  auto& frame = (*frames)[&show];
  if (frame.empty()) {
    OursFrame ours(show);
    ours.Draw(Clear::Full);
    frame = ours.pixels;
  }
  return frame;
}

template <class Frame>
void Run(benchmark::State& state, Frame& frame, const std::vector<std::uint32_t>& result) {
  const Clear clear = ClearOf(state);
  for (auto _ : state) {
    frame.Draw(clear);
    benchmark::DoNotOptimize(result.data());
    benchmark::ClobberMemory();
  }
  state.counters["differing"] = static_cast<double>(DifferingPixels(result, Reference(frame.show)));
}

void BM_Ours(benchmark::State& state) {
  OursFrame frame(ShowFor(state));
  Run(state, frame, frame.pixels);
}

// The engine's whole frame: every object steps from the same state each time.
void BM_OursShowImage(benchmark::State& state) {
  Show& show = ShowFor(state);
  Engine& e = show.engine;
  e.FullClearEachFrame = ClearOf(state) == Clear::Full;
  const auto images = e.ImageObjects, stars = e.StarObjects;
  const auto brushes = e.StarBrushIndex;
  for (auto _ : state) {
    std::copy(images.begin(), images.end(), e.ImageObjects.begin());
    std::copy(stars.begin(), stars.end(), e.StarObjects.begin());
    std::copy(brushes.begin(), brushes.end(), e.StarBrushIndex.begin());
    e.ShowImage();
  }
  std::copy(images.begin(), images.end(), e.ImageObjects.begin());
  std::copy(stars.begin(), stars.end(), e.StarObjects.begin());
  std::copy(brushes.begin(), brushes.end(), e.StarBrushIndex.begin());
  e.FullClearEachFrame = false;
}

// --- QPainter --------------------------------------------------------------

struct QPainterFrame {
  explicit QPainterFrame(Show& s)
      : show(s),
        pixels(Blank()),
        image(reinterpret_cast<uchar*>(pixels.data()), kWidth, kHeight, QImage::Format_RGB32),
        strip(reinterpret_cast<const uchar*>(s.scene.strip.data()), s.scene.stripWidth,
              s.scene.stripHeight, QImage::Format_RGB32) {}
  void Draw(Clear clear) {
    const FrameScene& s = show.scene;
    QPainter p(&image);
    if (clear == Clear::Full) {
      p.fillRect(image.rect(), Qt::black);
    } else {
      for (const RECT& r : s.covered)
        p.fillRect(QRect(r.left, r.top, r.right - r.left, r.bottom - r.top), Qt::black);
    }
    for (const SpriteCopy& c : s.sprites)
      p.drawImage(QPoint(c.x, c.y), strip, QRect(0, c.srcY, c.width, c.height));
    p.setPen(QPen(Qt::black, 1));
    for (const Disc& d : s.discs) {
      p.setBrush(QColor::fromRgb(d.fill));
      p.drawEllipse(QRect(d.x, d.y, d.diameter - 1, d.diameter - 1));
    }
  }
  Show& show;
  std::vector<std::uint32_t> pixels;
  QImage image, strip;
};

void BM_QPainter(benchmark::State& state) {
  QPainterFrame frame(ShowFor(state));
  Run(state, frame, frame.pixels);
}

// --- cairo -------------------------------------------------------------------

struct CairoFrame {
  explicit CairoFrame(Show& s) : show(s), pixels(Blank()), stripCopy(s.scene.strip) {
    strip = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(stripCopy.data()),
                                                CAIRO_FORMAT_RGB24, s.scene.stripWidth,
                                                s.scene.stripHeight, s.scene.stripWidth * 4);
    frame = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.data()),
                                                CAIRO_FORMAT_RGB24, kWidth, kHeight, kWidth * 4);
    cr = cairo_create(frame);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    cairo_set_line_width(cr, 1.0);
  }
  ~CairoFrame() {
    cairo_destroy(cr);
    cairo_surface_destroy(frame);
    cairo_surface_destroy(strip);
  }
  void Draw(Clear clear) {
    const FrameScene& s = show.scene;
    cairo_set_source_rgb(cr, 0, 0, 0);
    if (clear == Clear::Full) {
      cairo_paint(cr);
    } else {
      for (const RECT& r : s.covered)
        cairo_rectangle(cr, r.left, r.top, r.right - r.left, r.bottom - r.top);
      cairo_fill(cr);
    }
    for (const SpriteCopy& c : s.sprites) {
      cairo_set_source_surface(cr, strip, c.x, c.y - c.srcY);
      cairo_rectangle(cr, c.x, c.y, c.width, c.height);
      cairo_fill(cr);
    }
    for (const Disc& d : s.discs) {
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
  }
  Show& show;
  std::vector<std::uint32_t> pixels, stripCopy;
  cairo_surface_t *strip = nullptr, *frame = nullptr;
  cairo_t* cr = nullptr;
};

void BM_Cairo(benchmark::State& state) {
  CairoFrame frame(ShowFor(state));
  Run(state, frame, frame.pixels);
}

// --- the floor -----------------------------------------------------------------

// Our pixels, written with nothing but fills and row copies whose places were
// worked out beforehand: the clear, every sprite row, every run of one colour
// in every disc row.
struct FloorFrame {
  struct Rows {
    std::size_t to, from, count;
  };
  struct Run {
    std::size_t at, count;
    std::uint32_t pixel;
  };
  explicit FloorFrame(Show& shown) : show(shown), pixels(Blank()) {
    const FrameScene& s = show.scene;
    for (const RECT& r : s.covered)
      for (int y = r.top; y < r.bottom; ++y)
        clears.push_back({At(r.left, y), 0, static_cast<std::size_t>(r.right - r.left)});
    for (const SpriteCopy& c : s.sprites) {
      const int x0 = std::max(c.x, 0), x1 = std::min(c.x + c.width, std::min(kWidth, c.x + s.stripWidth));
      for (int y = std::max(c.y, 0); y < std::min(c.y + c.height, kHeight) && x0 < x1; ++y)
        copies.push_back({At(x0, y), static_cast<std::size_t>(c.srcY + y - c.y) * s.stripWidth + (x0 - c.x),
                          static_cast<std::size_t>(x1 - x0)});
    }
    for (const Disc& d : s.discs) AddDisc(d);
  }
  static std::size_t At(int x, int y) { return static_cast<std::size_t>(y) * kWidth + x; }
  // The runs of our own disc, drawn once on its own.
  void AddDisc(const Disc& d) {
    const int m = d.diameter;
    if (m <= 0) return;
    constexpr std::uint32_t kUnset = 0x00123456;
    std::vector<std::uint32_t> box(static_cast<std::size_t>(m) * m, kUnset);
    const HDC dc = CreatePixelsDC(box.data(), m, m, m);
    if (d.brush > 0) SelectObject(dc, show.engine.StarBrushes[static_cast<std::size_t>(d.brush)]);
    Ellipse(dc, 0, 0, m, m);
    DeleteDC(dc);
    for (int row = 0; row < m; ++row) {
      const int y = d.y + row;
      if (y < 0 || y >= kHeight) continue;
      for (int col = 0; col < m;) {
        const std::uint32_t p = box[static_cast<std::size_t>(row) * m + col];
        int end = col + 1;
        while (end < m && box[static_cast<std::size_t>(row) * m + end] == p) ++end;
        const int x0 = std::max(d.x + col, 0), x1 = std::min(d.x + end, kWidth);
        if (p != kUnset && x0 < x1) runs.push_back({At(x0, y), static_cast<std::size_t>(x1 - x0), p});
        col = end;
      }
    }
  }
  void Draw(Clear clear) {
    std::uint32_t* f = pixels.data();
    if (clear == Clear::Full) {
      soft::FillPixels(f, pixels.size(), kBlack);
    } else {
      for (const Rows& r : clears) soft::FillPixels(f + r.to, r.count, kBlack);
    }
    const std::uint32_t* strip = show.scene.strip.data();
    for (const Rows& r : copies) std::memcpy(f + r.to, strip + r.from, r.count * 4);
    for (const Run& r : runs) soft::FillPixels(f + r.at, r.count, r.pixel);
  }
  Show& show;
  std::vector<std::uint32_t> pixels;
  std::vector<Rows> clears, copies;
  std::vector<Run> runs;
};

void BM_Floor(benchmark::State& state) {
  FloorFrame frame(ShowFor(state));
  Run(state, frame, frame.pixels);
}

// Arguments: 0 the default show (15 images, 75 white stars), 1 the largest
// (99 images, 990 coloured stars, speed 100); then 0 a full clear, 1 the
// changed rectangles only.
void Args(benchmark::internal::Benchmark* b) {
  b->ArgNames({"largest", "changed"})->Unit(benchmark::kMicrosecond);
  for (int largest : {0, 1})
    for (int changed : {0, 1}) b->Args({largest, changed});
}

}  // namespace

BENCHMARK(BM_Ours)->Apply(Args);
BENCHMARK(BM_OursShowImage)->Apply(Args);
BENCHMARK(BM_QPainter)->Apply(Args);
BENCHMARK(BM_Cairo)->Apply(Args);
BENCHMARK(BM_Floor)->Apply(Args);

}  // namespace orbelune::bench
