// The font and colour buttons and the message box as the setup dialog wires
// them: the chooser opens from the button, the answer lands in the settings and
// the sample is painted again.
#include <gtest/gtest.h>

#include <QColorDialog>
#include <QFontDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "process/program.h"
#include "settings/settings_file.h"
#include "setup/qt/sample_box.h"
#include "setup/qt/setup_dialog.h"
#include "support/test_support.h"
#include "support/when_modal.h"

namespace orbelune {
namespace {

// Gives each test a shown, active setup dialog on default settings, with the settings path inside
// a temporary folder. The dialog owns the sample box, so the plain pointer is valid only while the
// dialog lives. The folder is declared first and is therefore removed after the dialog is
// destroyed.
struct SetupButtonsTest : ::testing::Test {
  test::TempDir dir;
  std::unique_ptr<SetupDialog> dialog;
  SampleBox* sample = nullptr;

  void SetUp() override {
    // The program object is shared by the tests, so its settings are reset here, before the dialog
    // is built and loaded from them.
    TheProgram().settings = Settings{};
    LoadSettings(TheProgram().settings, dir.file("none.ini"));  // the defaults
    TheProgram().SettingsPath = dir.file("orbelune.ini");
    dialog = std::make_unique<SetupDialog>();
    dialog->Load();
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    sample = dialog->findChild<SampleBox*>("Picture1");
    ASSERT_NE(sample, nullptr);
  }
  // The chooser opens while the click is being handled, so WhenModal must be called before this,
  // and the answer is already stored when it returns. The name must be the object name of a
  // QPushButton in the dialog, because the lookup yields null otherwise.
  void Click(const char* name) {
    QTest::mouseClick(dialog->findChild<QPushButton*>(name), Qt::LeftButton);
  }
  Settings& settings() { return TheProgram().settings; }
};

TEST_F(SetupButtonsTest, TheFontButtonStoresTheChoiceAndRepaintsTheSample) {
  const int before = sample->PaintCount();
  test::WhenModal<QFontDialog>([](QFontDialog& chooser) {
    QFont pick("DejaVu Serif");
    pick.setBold(true);
    pick.setItalic(true);
    chooser.setCurrentFont(pick);
    chooser.accept();
  });
  Click("cmdFont");
  EXPECT_EQ(settings().UserFntNm, "DejaVu Serif");
  EXPECT_EQ(settings().UserFntBd, "True");
  EXPECT_EQ(settings().UserFntIt, "True");
  // Only growth is required, since the number of repaints can vary with the windowing system.
  EXPECT_GT(sample->PaintCount(), before);
}

TEST_F(SetupButtonsTest, CancellingTheFontChooserRewritesTheStoredFlagsAsWords) {
  test::WhenModal<QFontDialog>([](QFontDialog& chooser) { chooser.reject(); });
  Click("cmdFont");
  EXPECT_EQ(settings().UserFntNm, "Arial");
  // Nothing was chosen, but the flags still go through the chooser's properties and come back as
  // words.
  EXPECT_EQ(settings().UserFntBd, "False");  // the default "0"
  EXPECT_EQ(settings().UserFntIt, "False");
}

TEST_F(SetupButtonsTest, TheColourButtonStoresDecimalBlueGreenRedAndTheSampleShowsIt) {
  test::WhenModal<QColorDialog>([](QColorDialog& chooser) {
    chooser.setCurrentColor(QColor(0, 255, 0));
    chooser.accept();
  });
  Click("cmdColor");
  EXPECT_EQ(settings().UserColor, "65280");
  const QImage shown = sample->grab().toImage();
  // One pixel of pure green is enough, because smoothed glyph edges blend with the background.
  // Pure green is stored as 255 * 256 = 65280.
  bool green = false;
  for (int y = 0; y < shown.height(); ++y)
    for (int x = 0; x < shown.width(); ++x) green |= shown.pixel(x, y) == qRgb(0, 255, 0);
  EXPECT_TRUE(green);
}

}  // namespace
}  // namespace orbelune
