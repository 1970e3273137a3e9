#include "hosts/preview_run.h"

#include <memory>

#include "core/runtime_error.h"
#include "engine/frame_loop.h"
#include "platform/message_box.h"
#include "platform/pointer.h"
#include "platform/view_watch.h"
#include "process/report_error.h"

namespace orbelune {
namespace {

constexpr int kCanvasPixels = 100;

}  // namespace

PreviewStop::~PreviewStop() {
  if (reporterBeforeStop_) SetErrorReporter(*reporterBeforeStop_);
}

void PreviewStop::operator()() {
  flags_.StopRequested = true;
  if (!reporterBeforeStop_) {
    reporterBeforeStop_ = CurrentErrorReporter();
    SetErrorReporter(&PrintError);
  }
  CloseMessageBoxes();
}

PreviewRun::PreviewRun(PreviewForm& form, const Settings& settings, HWND parent)
    : form_(form),
      settings_(settings),
      parent_(parent),
      picName0_(kCanvasPixels, kCanvasPixels),
      hook_([this](std::int32_t message) { HookMessage(message); }) {}

PreviewRun::~PreviewRun() { Close(); }

void PreviewRun::Load() {
  const ErrorTrap trap{"Preview - Load", {kInvalidCall, kOverflow}};
  trap([&] {
    hook_.SetHwnd(form_.PictureHandle());
    hook_.SetMessage(WM_CLOSE, true);
  });
  trap([&] {
    RECT client{};
    GetClientRect(parent_, client);
    width_ = client.right - client.left;
    height_ = client.bottom - client.top;
  });
  // No window, or one too small for any object to find a place: no run.
  if (!Engine::CanPlaceOn(width_, height_)) return Close();
  // Shared with the watch, which may outlive this handler.
  const auto parentGone = std::make_shared<bool>(false);
  form_.WatchParent(parent_, [this, parentGone] {
    *parentGone = true;
    stop_();
  });
  trap([&] { form_.PlacePicture(width_, height_); });
  // A window that cannot take the picture (an input-only one, or one gone
  // since its size was read) ends the preview: the picture is drawn inside
  // the preview window or nowhere.
  bool embedded = false;
  trap([&] { embedded = SetParent(form_.PictureHandle(), parent_) != 0; });
  if (!embedded) return Close();
  trap([&] {
    form_.ShowPicture();
    // Exactly the client area, in the display's pixels at any scale factor.
    MoveWindow(form_.PictureHandle(), 0, 0, width_, height_, true);
  });
  // Cleared before the only yield ahead of the loop (in Make_DCs), so that a
  // close request that comes while the text is rendered still stands.
  flags_.StopRequested = false;
  HDC picture = 0;
  trap([&] { picture = form_.PictureDC(width_, height_); });
  run_.emplace(settings_, flags_, RunMode::Preview,
               RunSurface{picture, width_, height_, &picName0_, nullptr}, trap);
  run_->Place(trap);
  trap([&] {
    form_.SetArrowPointer();
    SetScreenPointer(PointerShape::Default);
  });
  // Whether the preview window still exists, and whether anyone can see the
  // picture, are the watches' to tell: asking the window system each pass
  // would cost round trips to the X server every frame. Nothing is drawn
  // while the settings window is minimised or shows another page.
  trap([&] {
    const ViewWatch view(form_.PictureHandle());
    Engine& engine = run_->engine();
    RunFrameLoop(flags_, FrameLoop{[&engine] { return std::vector<Engine*>{&engine}; },
                                   [parentGone] { return !*parentGone; },
                                   [&view] { return view.Viewable(); }});
  });
  Close();
}

void PreviewRun::HookMessage(std::int32_t message) {
  if (message != WM_CLOSE) return;
  // Out of the preview window before that window is destroyed; Picture1 lives
  // on, hidden, in the host.
  SetParent(form_.PictureHandle(), form_.Handle());
  flags_.MouseExit = true;
  stop_();
}

void PreviewRun::Close() {
  if (closed_) return;
  closed_ = true;
  if (run_) run_->Release();
}

}  // namespace orbelune
