#pragma once
// The preview host's handlers without any toolkit. Each platform's form (Qt
// on Linux, Win32 on Windows) owns the hidden host window and its picture
// box and calls these; they hold the order of the preview's statements.
#include <cstdint>
#include <functional>
#include <optional>

#include "core/error_trap.h"
#include "platform/gdi.h"
#include "platform/msghook.h"
#include "platform/user.h"

namespace orbelune {

class TextCanvas;

// What the handlers ask of the form.
class PreviewForm {
 public:
  virtual ~PreviewForm() = default;
  virtual HWND Handle() const = 0;          // the hidden host window
  virtual HWND PictureHandle() const = 0;   // Picture1
  // At 0, 0, at least `width` x `height` display pixels, before it is
  // embedded; MoveWindow makes it exactly that size once it is.
  virtual void PlacePicture(int width, int height) = 0;
  virtual void ShowPicture() = 0;
  // The picture's context, of the engine's preview size.
  virtual HDC PictureDC() = 0;
  virtual TextCanvas& Canvas() = 0;  // picName(0)
  virtual void SetArrowPointer() = 0;
  // Calls `gone` as soon as `parent` has ended, even while a message box
  // waits for an answer and the frame loop is not asking.
  virtual void WatchParent(HWND parent, std::function<void()> gone) = 0;
  // The close handler: the surfaces go (PreviewForm_Unload), nothing else
  // changes. Runs once.
  virtual void Close() = 0;
};

// Told to stop (a close request, a stop signal, or the preview window gone),
// the preview waits for no one any more: the user who could answer a message
// box may be gone with the display settings. A box that is up closes, and
// later errors go to standard error, as under a screen-saver daemon.
class PreviewStop {
 public:
  PreviewStop() = default;
  ~PreviewStop();  // the reporter of before the stop is back
  PreviewStop(const PreviewStop&) = delete;
  PreviewStop& operator=(const PreviewStop&) = delete;
  void operator()();

 private:
  std::optional<ErrorReporter> reporterBeforeStop_;
};

// The load handler: embeds Picture1 in the window named after /p, runs the
// engine on it until a close request comes or that window is gone, then
// closes the host. A window that is missing, too small, or cannot take the
// picture ends it at once: the picture is drawn inside it or nowhere.
void PreviewForm_Load(PreviewForm& form, Msghook& hook, PreviewStop& stop);

// The message hook's event: WM_CLOSE takes Picture1 back into the host before
// the preview window is destroyed, and stops the run.
void PreviewForm_HookMessage(PreviewForm& form, std::int32_t message, PreviewStop& stop);

// The close handler's work.
void PreviewForm_Unload();

}  // namespace orbelune
