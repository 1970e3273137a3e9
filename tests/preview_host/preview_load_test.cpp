// The preview host's load handler in this process, on a window of "another
// program" on the test's X server.
#include <gtest/gtest.h>

#include <QTimer>
#include <chrono>
#include <thread>

#include "engine/engine.h"
#include "hosts/qt/frm_prev_form.h"
#include "platform/x11/qt_connection.h"
#include "process/program.h"
#include "settings/settings_file.h"
#include "support/test_support.h"
#include "support/foreign_display.h"

namespace orbelune {
namespace {

class PreviewLoadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    parent = other.CreateWindow(152, 112);
    LoadSettings(TheProgram().settings, home.file("orbelune.ini"));  // the defaults
    TheProgram().PreviewMode = true;
    TheProgram().PreviewParent = parent;
  }
  void TearDown() override {
    TheProgram().PreviewParent = 0;
    // The host's windows are gone for the X server too, caption and all.
    SyncToolkitConnection();
  }

  // Should the close request be lost, the end of the preview window still ends
  // the run, and the test fails instead of hanging.
  void EndAnywayAfter(int milliseconds) {
    QTimer::singleShot(milliseconds, &timers, [this] { other.Destroy(parent); });
  }

  test::TempDir home;
  test::ForeignDisplay other;
  xcb_window_t parent = 0;
  QObject timers;  // the test's timers end with it
};

TEST_F(PreviewLoadTest, RunsOnThePreviewWindowsSizeWithThePreviewRules) {
  FrmPrev frmPrev;
  PreviewRun run(frmPrev, TheProgram().settings, parent);
  // Set before the load: the host clears it ahead of its run.
  run.Flags().StopRequested = true;
  QTimer::singleShot(1500, &timers, [&] { other.SendClose(frmPrev.Picture1Hwnd()); });
  EndAnywayAfter(10000);
  run.Load();

  ASSERT_NE(run.RunEngine(), nullptr);
  const Engine& engine = *run.RunEngine();
  EXPECT_EQ(engine.PreviewWidth, 152);
  EXPECT_EQ(engine.PreviewHeight, 112);
  EXPECT_EQ(engine.SurfaceWidth, 152);
  EXPECT_EQ(engine.SurfaceHeight, 112);
  EXPECT_EQ(engine.CenterX, 76);
  EXPECT_EQ(engine.CenterY, 56);
  // Default speed 70: speed level 45, the ramp stops at 0.256 after 8 frames.
  EXPECT_EQ(engine.SpeedLevel, 45);
  EXPECT_FLOAT_EQ(engine.FrameDelay, 0.0011f);
  EXPECT_FLOAT_EQ(engine.WarpFactor, 0.256f);
  // Text sizes 18 down to 1 only.
  EXPECT_GT(engine.SpriteStrip[18].Height, 0);
  EXPECT_EQ(engine.SpriteStrip[18].SrcY, 0);
  for (int size = 19; size <= 36; ++size) EXPECT_EQ(engine.SpriteStrip[size].Height, 0) << size;

  // The close request took the picture back into the hidden host.
  EXPECT_TRUE(run.Flags().StopRequested);
  EXPECT_TRUE(run.Flags().MouseExit);
  EXPECT_TRUE(other.Children(parent).empty());
  EXPECT_EQ(other.Children(frmPrev.hWnd()), std::vector<xcb_window_t>{frmPrev.Picture1Hwnd()});
}

TEST_F(PreviewLoadTest, ACloseRequestWhileTheTextIsRenderedEndsTheRunBeforeItsFirstFrame) {
  FrmPrev frmPrev;
  PreviewRun run(frmPrev, TheProgram().settings, parent);
  // The request waits in the queue until the first yield, inside Make_DCs.
  other.SendClose(frmPrev.Picture1Hwnd());
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EndAnywayAfter(3000);
  run.Load();

  ASSERT_NE(run.RunEngine(), nullptr);
  const Engine& engine = *run.RunEngine();
  EXPECT_GT(engine.SpriteStrip[1].Height, 0);  // the text was rendered
  EXPECT_FLOAT_EQ(engine.WarpFactor, 0.001f);  // but no frame began
  EXPECT_TRUE(other.Children(parent).empty());
}

}  // namespace
}  // namespace orbelune
