#pragma once
// One run of the preview, without any toolkit: the whole sequence of the
// hidden preview host over the window primitives of a PreviewForm. Each
// platform's form (Qt on Linux, Win32 on Windows) owns the hidden host window
// and its picture box; the run owns its flags, the message hook on the
// picture, the hidden canvas and the engine's run.
#include <cstdint>
#include <functional>
#include <optional>

#include "core/error_trap.h"
#include "engine/engine_run.h"
#include "platform/gdi.h"
#include "platform/msghook.h"
#include "platform/text_canvas.h"
#include "platform/user.h"
#include "settings/settings.h"

namespace orbelune {

// What the run asks of the form.
class PreviewForm {
 public:
  virtual ~PreviewForm() = default;
  virtual HWND Handle() const = 0;          // the hidden host window
  virtual HWND PictureHandle() const = 0;   // Picture1
  // At 0, 0, at least `width` x `height` display pixels, before it is
  // embedded; MoveWindow makes it exactly that size once it is.
  virtual void PlacePicture(int width, int height) = 0;
  virtual void ShowPicture() = 0;
  // The picture's context, of `width` x `height` pixels, made once.
  virtual HDC PictureDC(int width, int height) = 0;
  virtual void SetArrowPointer() = 0;
  // Calls `gone` as soon as `parent` has ended, even while a message box
  // waits for an answer and the frame loop is not asking.
  virtual void WatchParent(HWND parent, std::function<void()> gone) = 0;
};

// Told to stop (a close request, a stop signal, or the preview window gone),
// the preview waits for no one any more: the user who could answer a message
// box may be gone with the display settings. A box that is up closes, and
// later errors go to standard error, as under a screen-saver daemon.
class PreviewStop {
 public:
  explicit PreviewStop(RunFlags& flags) : flags_(flags) {}
  ~PreviewStop();  // the reporter of before the stop is back
  PreviewStop(const PreviewStop&) = delete;
  PreviewStop& operator=(const PreviewStop&) = delete;
  void operator()();

 private:
  RunFlags& flags_;
  std::optional<ErrorReporter> reporterBeforeStop_;
};

class PreviewRun {
 public:
  // A preview inside `parent`, the window named after /p.
  PreviewRun(PreviewForm& form, const Settings& settings, HWND parent);
  ~PreviewRun();  // the close handler, if the load has not run it
  PreviewRun(const PreviewRun&) = delete;
  PreviewRun& operator=(const PreviewRun&) = delete;

  // The load handler: embeds Picture1 in the parent, runs the engine on it
  // until a close request comes or the parent is gone, then closes the host.
  // A window that is missing, too small, or cannot take the picture ends it
  // at once: the picture is drawn inside it or nowhere.
  void Load();
  // The message hook's event: WM_CLOSE takes Picture1 back into the host
  // before the preview window is destroyed, and stops the run.
  void HookMessage(std::int32_t message);

  RunFlags& Flags() { return flags_; }
  // The engine of the load's run, kept (its surfaces released) until the
  // run goes; none before the load or when it started no run.
  const Engine* RunEngine() const { return run_ ? &run_->engine() : nullptr; }
  // The parent's client size, read by the load.
  std::int32_t PreviewWidth() const { return width_; }
  std::int32_t PreviewHeight() const { return height_; }

 private:
  // The close handler: the surfaces go, nothing else changes. Runs once.
  void Close();

  PreviewForm& form_;
  const Settings& settings_;
  HWND parent_;
  RunFlags flags_;
  PreviewStop stop_{flags_};
  TextCanvas picName0_;  // Make_DCs sizes it to the text anyway
  Msghook hook_;
  std::optional<EngineRun> run_;
  std::int32_t width_ = 0;
  std::int32_t height_ = 0;
  bool closed_ = false;
};

}  // namespace orbelune
