// The preview's sequence over a form that records its calls, on a window of
// "another program" on the test's X server: each row is a preview window,
// the events that come during the run, and the calls the run makes on the
// form in answer, in order.
#include "hosts/preview_run.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/screen_capture.h"
#include "settings/settings_file.h"
#include "support/foreign_display.h"

namespace orbelune {
namespace {

using Calls = std::vector<std::string>;

// A picture whose presents can bring events, as the window system's would.
class ScriptedPicture : public test::ScreenCapture {
 public:
  using ScreenCapture::ScreenCapture;
  std::function<void(int frame)> atFrame;
  void Present(const std::uint32_t* pixels, int stride, int x, int y, int w, int h) override {
    ScreenCapture::Present(pixels, stride, x, y, w, h);
    if (atFrame) atFrame(Frames());
  }
  void PresentRegion(const std::uint32_t* origin, int stride, const RECT* rects, int count) override {
    ScreenCapture::PresentRegion(origin, stride, rects, count);
    if (atFrame) atFrame(Frames());
  }
};

class RecordingPreviewForm : public PreviewForm {
 public:
  explicit RecordingPreviewForm(test::ForeignDisplay& display)
      : host_(display.CreateWindow(10, 10)), picture_(display.CreateWindow(10, 10)) {}
  ~RecordingPreviewForm() override {
    if (dc_) DeleteDC(dc_);
  }
  Calls calls;
  std::unique_ptr<ScriptedPicture> picture;
  std::function<void()> parentGone;
  std::function<void()> atPictureDC;

  HWND Handle() const override { return host_; }
  HWND PictureHandle() const override { return picture_; }
  void PlacePicture(int width, int height) override {
    calls.push_back("PlacePicture " + std::to_string(width) + "x" + std::to_string(height));
  }
  void ShowPicture() override { calls.push_back("ShowPicture"); }
  HDC PictureDC(int width, int height) override {
    calls.push_back("PictureDC " + std::to_string(width) + "x" + std::to_string(height));
    if (atPictureDC) atPictureDC();
    if (!dc_) {
      picture = std::make_unique<ScriptedPicture>(width, height);
      picture->atFrame = atFrame;
      dc_ = CreateWindowDC(*picture, width, height);
    }
    return dc_;
  }
  void SetArrowPointer() override { calls.push_back("SetArrowPointer"); }
  void WatchParent(HWND, std::function<void()> gone) override {
    calls.push_back("WatchParent");
    parentGone = std::move(gone);
  }
  int Frames() const { return picture ? picture->Frames() : 0; }
  std::function<void(int)> atFrame;

 private:
  xcb_window_t host_, picture_;
  HDC dc_ = 0;
};

const Calls kWholeLoad{"WatchParent", "PlacePicture 152x112", "ShowPicture", "PictureDC 152x112",
                       "SetArrowPointer"};

struct Row {
  const char* what;
  int width, height;  // of the preview window; 0: no window at all
  // Events, given the run and the form, as the form is made.
  std::function<void(PreviewRun&, RecordingPreviewForm&)> script;
  Calls expected;
  int frames;  // presented before the run ended
  bool mouseExit;
};

TEST(PreviewRunTest, EventsMakeTheseCallsInThisOrder) {
  const Row rows[] = {
      {"a close request at the third frame", 152, 112,
       [](PreviewRun& run, RecordingPreviewForm& form) {
         form.atFrame = [&run](int frame) {
           if (frame == 3) run.HookMessage(WM_CLOSE);
         };
       },
       kWholeLoad, 3, true},
      {"the preview window gone at the second frame", 152, 112,
       [](PreviewRun&, RecordingPreviewForm& form) {
         form.atFrame = [&form](int frame) {
           if (frame == 2) form.parentGone();
         };
       },
       kWholeLoad, 2, false},
      {"a close request while the text is rendered", 152, 112,
       [](PreviewRun& run, RecordingPreviewForm& form) {
         form.atPictureDC = [&run] { run.HookMessage(WM_CLOSE); };
         // Should the request be lost, the run still ends.
         form.atFrame = [&form](int frame) {
           if (frame == 5) form.parentGone();
         };
       },
       kWholeLoad, 0, true},
      {"a message other than the close changes nothing", 152, 112,
       [](PreviewRun& run, RecordingPreviewForm& form) {
         form.atFrame = [&](int frame) {
           if (frame == 2) run.HookMessage(15);
           if (frame == 4) form.parentGone();
         };
       },
       kWholeLoad, 4, false},
      {"a preview window too small for any object", 52, 112, nullptr, {}, 0, false},
      {"no preview window", 0, 0, nullptr, {}, 0, false},
  };
  Settings settings;
  LoadSettings(settings, "");
  test::ForeignDisplay other;
  for (const Row& row : rows) {
    const xcb_window_t parent = row.width ? other.CreateWindow(row.width, row.height) : 0;
    RecordingPreviewForm form(other);
    PreviewRun run(form, settings, parent);
    if (row.script) row.script(run, form);
    run.Load();
    EXPECT_EQ(form.calls, row.expected) << row.what;
    EXPECT_EQ(form.Frames(), row.frames) << row.what;
    EXPECT_EQ(run.Flags().MouseExit, row.mouseExit) << row.what;
  }
}

}  // namespace
}  // namespace orbelune
