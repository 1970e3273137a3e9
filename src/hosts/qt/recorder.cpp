// The recorder: a full-screen-style run with the user's settings, drawn with
// no display at all into an animated WebP at 60 frames a second.
#include "hosts/recorder.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "core/error_trap.h"
#include "engine/engine_run.h"
#include "hosts/qt/record_request.h"
#include "hosts/qt/webp_animation.h"
#include "platform/posix/atomic_file.h"
#include "platform/text_canvas.h"
#include "process/program.h"
#include "process/report_error.h"

namespace orbelune {
namespace {

// The "screen" of the recording: keeps every rectangle presented to it.
class FrameGrabber : public PresentTarget {
 public:
  // Every pixel starts as opaque black, so parts the engine has not yet presented are still valid
  // to encode.
  FrameGrabber(int width, int height)
      : width_(width), pixels_(static_cast<std::size_t>(width) * height, 0xFF000000u) {}
  // `stride` counts pixels, not bytes, as it steps a 32-bit pointer. Nothing is clipped: the
  // rectangle must lie inside the frame.
  void Present(const std::uint32_t* pixels, int stride, int x, int y, int width,
               int height) override {
    for (int row = 0; row < height; ++row) {
      // In a 1280-wide frame, x = 10, y = 2 and row 1 land at index 3 * 1280 + 10 = 3850.
      std::memcpy(&pixels_[static_cast<std::size_t>(y + row) * width_ + x],
                  pixels + static_cast<std::ptrdiff_t>(row) * stride,
                  static_cast<std::size_t>(width) * sizeof(std::uint32_t));
    }
  }
  const std::uint32_t* Pixels() const { return pixels_.data(); }
  int Stride() const { return width_; }

 private:
  int width_;
  std::vector<std::uint32_t> pixels_;
};

// Progress on stderr: a terminal gets one line rewritten in place, anything else a separate line
// at multiples of ten percent.
class Progress {
 public:
  Progress(const RecordRequest& r) : request_(r), terminal_(::isatty(STDERR_FILENO) != 0) {}
  void Frame(int done) {
    const int percent = static_cast<int>(100LL * done / request_.frames);
    // With 300 frames, frames 1 and 2 are both 0%, so the second is skipped; the last frame passes
    // regardless.
    if (percent == shown_ && done != request_.frames) return;
    shown_ = percent;
    if (!terminal_ && percent % 10 != 0) return;
    std::fprintf(stderr, "%sRecording %s: frame %d of %d (%d%%)%s", terminal_ ? "\r" : "",
                 request_.path.c_str(), done, request_.frames, percent, terminal_ ? "" : "\n");
    std::fflush(stderr);
  }
  // Ends the line that "\r" kept rewriting, so that a following message starts on its own.
  void End() {
    if (terminal_) std::fputc('\n', stderr);
  }

 private:
  // Held by reference: the request must outlive this object.
  const RecordRequest& request_;
  bool terminal_;
  // No real percentage, so the first frame counts as a change even at 0%.
  int shown_ = -1;
};

int Fail(const std::string& message, int status = 1) {
  std::fprintf(stderr, "orbelune: %s\n", message.c_str());
  return status;
}

// Draws the frames and returns the encoded file, or nothing after saying why.
std::optional<std::string> Render(const RecordRequest& r) {
  RunFlags flags;
  FrameGrabber screen(r.width, r.height);
  WebpAnimation animation(r.width, r.height, kRecordFramesPerSecond);
  if (!animation.Error().empty()) {
    Fail("cannot record: " + animation.Error());
    return std::nullopt;
  }
  const HDC window = CreateWindowDC(screen, r.width, r.height);
  TextCanvas canvas(100, 100);
  const ErrorTrap trap{"Record", {}};
  auto run = std::make_unique<EngineRun>(TheProgram().settings, flags, RunMode::FullScreen,
                                         RunSurface{window, r.width, r.height, &canvas, nullptr}, trap);
  run->Place(trap);
  Engine& engine = run->engine();
  Progress progress(r);
  bool encoded = true;
  for (int frame = 1; frame <= r.frames && encoded; ++frame) {
    engine.NextFrame();
    // The grabber keeps its pixels between frames, so an area not presented this time is encoded
    // as it last looked.
    encoded = animation.Add(screen.Pixels(), screen.Stride());
    progress.Frame(frame);
  }
  progress.End();
  // The run draws through `window`, so it goes before the context is deleted.
  run.reset();
  DeleteDC(window);
  std::optional<std::string> bytes;
  // After a refused frame Finish is skipped, `bytes` stays empty and the encoder's error is
  // reported below.
  if (encoded) bytes = animation.Finish();
  if (!bytes) Fail("cannot record: " + animation.Error());
  return bytes;
}

}  // namespace

// Returns 2 for bad arguments, 1 when the path, the rendering or the write fails, and 0 once the
// file is written.
int RunRecorder(const std::vector<std::string>& args) {
  const auto parsed = ParseRecordRequest(args);
  if (const auto* problem = std::get_if<std::string>(&parsed)) return Fail(*problem, 2);
  const RecordRequest& request = std::get<RecordRequest>(parsed);
  if (const auto why = WhyNotWritable(request.path)) {
    return Fail("cannot write " + request.path + ": " + *why);
  }
  const ErrorReporter previous = CurrentErrorReporter();
  // No message boxes without a display: errors of the run go to stderr.
  SetErrorReporter(&PrintError);
  const std::optional<std::string> bytes = Render(request);
  SetErrorReporter(previous);
  if (!bytes) return 1;
  // The file appears whole or not at all.
  if (const auto why = ReplaceFileAtomically(request.path, *bytes, 0644)) {
    return Fail("cannot write " + request.path + ": " + *why);
  }
  // The size is rounded up to whole KB: 1025 bytes count as 2.
  std::fprintf(stderr, "Wrote %s: %d frames of %dx%d at %d frames a second, %zu KB\n",
               request.path.c_str(), request.frames, request.width, request.height,
               kRecordFramesPerSecond, (bytes->size() + 1023) / 1024);
  return 0;
}

}  // namespace orbelune
