#include "hosts/preview_handlers.h"

#include <memory>

#include "core/runtime_error.h"
#include "engine/engine.h"
#include "engine/run_flags.h"
#include "platform/message_box.h"
#include "platform/pointer.h"
#include "platform/view_watch.h"
#include "process/program.h"
#include "process/report_error.h"

namespace orbelune {

PreviewStop::~PreviewStop() {
  if (reporterBeforeStop_) SetErrorReporter(*reporterBeforeStop_);
}

void PreviewStop::operator()() {
  TheRunFlags().StopRequested = true;
  if (!reporterBeforeStop_) {
    reporterBeforeStop_ = CurrentErrorReporter();
    SetErrorReporter(&PrintError);
  }
  CloseMessageBoxes();
}

void PreviewForm_Load(PreviewForm& form, Msghook& hook, PreviewStop& stop) {
  const ErrorTrap trap{"Preview - Load", {kInvalidCall, kOverflow}};
  const HWND parent = TheProgram().PreviewParent;
  Engine& engine = TheEngine();

  trap([&] {
    hook.SetHwnd(form.PictureHandle());
    hook.SetMessage(WM_CLOSE, true);
  });
  trap([&] {
    RECT client{};
    GetClientRect(parent, client);
    engine.PreviewWidth = client.right - client.left;
    engine.PreviewHeight = client.bottom - client.top;
  });
  // No window, or one too small for any object to find a place: no run.
  if (!Engine::CanPlaceOn(engine.PreviewWidth, engine.PreviewHeight)) {
    form.Close();
    return;
  }
  // Shared with the watch, which may outlive this handler.
  const auto parentGone = std::make_shared<bool>(false);
  form.WatchParent(parent, [&stop, parentGone] {
    *parentGone = true;
    stop();
  });
  trap([&] { form.PlacePicture(engine.PreviewWidth, engine.PreviewHeight); });
  // A window that cannot take the picture (an input-only one, or one gone
  // since its size was read) ends the preview: the picture is drawn inside
  // the preview window or nowhere.
  bool embedded = false;
  trap([&] { embedded = SetParent(form.PictureHandle(), parent) != 0; });
  if (!embedded) {
    form.Close();
    return;
  }
  trap([&] {
    form.ShowPicture();
    // Exactly the client area, in the display's pixels at any scale factor.
    MoveWindow(form.PictureHandle(), 0, 0, engine.PreviewWidth, engine.PreviewHeight, true);
  });
  trap([&] { engine.PrepareRun(RunMode::Preview); });
  trap([&] { engine.SetSurfaceSize(engine.PreviewWidth, engine.PreviewHeight); });
  // Cleared before the only yield ahead of the loop, so that a close request
  // that comes while the text is rendered still stands.
  trap([&] { TheRunFlags().StopRequested = false; });
  trap([&] {
    engine.Make_DCs(HostSurface{form.PictureDC(), engine.PreviewWidth, engine.PreviewHeight,
                                &form.Canvas(), RunMode::Preview});
  });
  trap([&] { engine.PlaceAllObjects(); });
  trap([&] {
    form.SetArrowPointer();
    SetScreenPointer(PointerShape::Default);
  });
  // Whether the preview window still exists, and whether anyone can see the
  // picture, are the watches' to tell: asking the window system each pass
  // would cost round trips to the X server every frame. Nothing is drawn
  // while the settings window is minimised or shows another page.
  trap([&] {
    const ViewWatch view(form.PictureHandle());
    engine.RunFrameLoop(
        RunMode::Preview, [parentGone] { return !*parentGone; },
        [&view] { return view.Viewable(); });
  });
  form.Close();
}

void PreviewForm_HookMessage(PreviewForm& form, std::int32_t message, PreviewStop& stop) {
  if (message != WM_CLOSE) return;
  // Out of the preview window before that window is destroyed; Picture1 lives
  // on, hidden, in the host.
  SetParent(form.PictureHandle(), form.Handle());
  TheRunFlags().MouseExit = true;
  stop();
}

void PreviewForm_Unload() { ErrorTrap::Silent()([] { TheEngine().ReleaseSurfaces(); }); }

}  // namespace orbelune
