/*
 * Tests CommonDialog, which keeps its properties between calls, opens a modal Qt chooser from
 * SetAction and takes over the answer when the chooser is accepted. SetAction returns only after
 * the chooser has closed, so each test first hands WhenModal a callback that inspects the chooser
 * and answers it. What the callback saw is checked afterwards through variables it captured by
 * reference.
 */
#include "platform/comdlg.h"

#include <gtest/gtest.h>

#include <QColorDialog>
#include <QFontDialog>

#include "core/runtime_error.h"
#include "support/test_support.h"
#include "support/when_modal.h"

namespace orbelune {
namespace {

using test::WhenModal;

// Min and Max are both 24, so with CF_LIMITSIZE set no other size can be chosen. Bold and italic
// are passed as text, because the properties read text themselves.
CommonDialog FontChooserAt24(const char* face, const char* bold, const char* italic) {
  CommonDialog dialog;
  dialog.SetFlags(CF_SCREENFONTS | CF_ANSIONLY | CF_LIMITSIZE | CF_SCALABLEONLY);
  dialog.SetFontName(face);
  dialog.SetFontBold(bold);
  dialog.SetFontItalic(italic);
  dialog.SetFontSize(24);
  dialog.SetMin(24);
  dialog.SetMax(24);
  return dialog;
}

TEST(CommonDialogTest, BooleanAndColourPropertiesReadTheirTextOrRaise) {
  CommonDialog dialog;
  dialog.SetFontBold("True");
  EXPECT_TRUE(dialog.FontBold());
  EXPECT_EQ(test::RaisedCode([&] { dialog.SetFontBold("bold"); }), kTypeMismatch);
  // A value that raises must leave the earlier one in place; the colour is checked the same way
  // below.
  EXPECT_TRUE(dialog.FontBold());  // kept
  dialog.SetFontItalic("-1");
  EXPECT_TRUE(dialog.FontItalic());
  dialog.SetFontItalic("0");
  EXPECT_FALSE(dialog.FontItalic());
  dialog.SetColor("16711680");
  EXPECT_EQ(dialog.Color(), 0x00FF0000);
  EXPECT_EQ(test::RaisedCode([&] { dialog.SetColor("blue"); }), kTypeMismatch);
  // This text is a number but too large for 32 bits, so it raises an overflow, whereas "blue" is
  // no number at all and raises a type mismatch.
  EXPECT_EQ(test::RaisedCode([&] { dialog.SetColor("99999999999"); }), kOverflow);
  EXPECT_EQ(dialog.Color(), 0x00FF0000);
  EXPECT_EQ(test::RaisedCode([&] { dialog.SetFontSize(0); }), kInvalidPropertyValue);
  EXPECT_EQ(test::RaisedCode([&] { dialog.SetAction(5); }), kInvalidPropertyValue);
}

TEST(CommonDialogTest, FontChooserOpensWithThePropertiesAndKeepsTheChoiceAt24Points) {
  CommonDialog dialog = FontChooserAt24("DejaVu Sans", "True", "0");
  QFont shown;
  bool scalableOnly = false;
  WhenModal<QFontDialog>([&](QFontDialog& chooser) {
    shown = chooser.currentFont();
    scalableOnly = chooser.testOption(QFontDialog::ScalableFonts);
    QFont pick("DejaVu Serif");
    pick.setBold(false);
    pick.setItalic(true);
    pick.setPointSize(40);  // outside Min..Max
    chooser.setCurrentFont(pick);
    chooser.accept();
  });
  dialog.SetAction(kActionFont);
  EXPECT_EQ(shown.family(), "DejaVu Sans");
  EXPECT_TRUE(shown.bold());
  EXPECT_FALSE(shown.italic());
  EXPECT_EQ(shown.pointSize(), 24);
  EXPECT_TRUE(scalableOnly);
  EXPECT_EQ(dialog.FontName(), "DejaVu Serif");
  EXPECT_FALSE(dialog.FontBold());
  EXPECT_TRUE(dialog.FontItalic());
  // The accepted 40 points come back as 24, the nearest size within the limits, while face, bold
  // and italic are taken as picked.
  EXPECT_EQ(dialog.FontSize(), 24);
}

// Accepting without a change must not overwrite the stored face with the substitute that the
// chooser displays. Otherwise opening and confirming the chooser would turn "Arial" into
// "Liberation Sans".
TEST(CommonDialogTest, AFaceLeftAloneKeepsItsNameAndTheChooserShowsItsStandIn) {
  CommonDialog dialog = FontChooserAt24("Arial", "0", "0");
  QString shown;
  WhenModal<QFontDialog>([&](QFontDialog& chooser) {
    shown = chooser.currentFont().family();
    chooser.accept();
  });
  dialog.SetAction(kActionFont);
  EXPECT_EQ(shown, "Liberation Sans");  // what fontconfig draws for Arial
  EXPECT_EQ(dialog.FontName(), "Arial");
}

TEST(CommonDialogTest, ASizeOutsideTheLimitSpringsBackInsideTheChooser) {
  CommonDialog dialog = FontChooserAt24("DejaVu Sans", "0", "0");
  int sizeAfterTyping = 0;
  WhenModal<QFontDialog>([&](QFontDialog& chooser) {
    QFont pick = chooser.currentFont();
    pick.setPointSize(12);
    chooser.setCurrentFont(pick);
    // The size is read 50 ms later so that the chooser's event loop can run its correction first.
    // The chooser is closed only in the timer, which keeps SetAction waiting and the captured
    // variable alive until then.
    QTimer::singleShot(50, &chooser, [&] {
      sizeAfterTyping = chooser.currentFont().pointSize();
      chooser.reject();
    });
  });
  dialog.SetAction(kActionFont);
  EXPECT_EQ(sizeAfterTyping, 24);
}

TEST(CommonDialogTest, CancelKeepsThePropertiesAndRaisesOnlyWithCancelError) {
  CommonDialog dialog = FontChooserAt24("No Such Face", "0", "True");
  WhenModal<QFontDialog>([](QFontDialog& chooser) {
    chooser.setCurrentFont(QFont("DejaVu Serif"));
    chooser.reject();
  });
  // CancelError has not been set yet, so this cancel returns quietly and the face picked in the
  // callback is dropped. With it set, the colour chooser's cancel below raises, and the colour is
  // still kept.
  dialog.SetAction(kActionFont);
  EXPECT_EQ(dialog.FontName(), "No Such Face");
  EXPECT_FALSE(dialog.FontBold());
  EXPECT_TRUE(dialog.FontItalic());

  dialog.SetCancelError(true);
  dialog.SetColor("255");
  WhenModal<QColorDialog>([](QColorDialog& chooser) { chooser.reject(); });
  EXPECT_EQ(test::RaisedCode([&] { dialog.SetAction(kActionColor); }), kCommonDialogCancel);
  EXPECT_EQ(dialog.Color(), 255);
}

TEST(CommonDialogTest, ColourChooserStartsAtTheColourAndReturnsBlueGreenRed) {
  CommonDialog dialog;
  dialog.SetColor("4227327");  // 0x004080FF: red 255, green 128, blue 64
  QColor shown;
  WhenModal<QColorDialog>([&](QColorDialog& chooser) {
    shown = chooser.currentColor();
    chooser.setCurrentColor(QColor(1, 2, 3));
    chooser.accept();
  });
  dialog.SetAction(kActionColor);
  EXPECT_EQ(shown, QColor(255, 128, 64));
  // Red 1, green 2 and blue 3 are packed with red in the lowest byte: 3 * 65536 + 2 * 256 + 1 =
  // 0x00030201.
  EXPECT_EQ(dialog.Color(), 0x00030201);
}

}  // namespace
}  // namespace orbelune
