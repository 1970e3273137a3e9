/*
 * Tests the two functions behind the font and colour buttons. Each loads the stored text settings
 * into a CommonDialog, runs the chooser and writes the dialog's properties back as text. The
 * write-back also happens after a cancel, so a cancelled chooser can still change the spelling of
 * a setting, though not a readable value.
 */
#include "setup/message_style.h"

#include <gtest/gtest.h>

#include <QColorDialog>
#include <QFontDialog>

#include "setup/qt/sample_box.h"
#include "support/when_modal.h"

namespace orbelune {
namespace {

using test::WhenModal;

// The flags and the colour are spelled differently from what gets written back ("0", "-1", a
// leading zero), so that a rewrite shows in the comparisons.
Settings Stored() {
  Settings s;
  s.UserText = "Hello";
  s.UserFntNm = "Arial";
  s.UserFntBd = "0";
  s.UserFntIt = "-1";
  s.UserColor = "0255";
  return s;
}

TEST(FontButtonTest, AcceptedChoiceIsStoredWithTrueAndFalse) {
  Settings settings = Stored();
  CommonDialog dialog;
  QFont shown;
  WhenModal<QFontDialog>([&](QFontDialog& chooser) {
    shown = chooser.currentFont();
    QFont pick("DejaVu Serif");
    pick.setBold(true);
    pick.setItalic(false);
    chooser.setCurrentFont(pick);
    chooser.accept();
  });
  ChooseMessageFont(dialog, settings);
  EXPECT_FALSE(shown.bold());
  EXPECT_TRUE(shown.italic());
  EXPECT_EQ(shown.pointSize(), 24);
  EXPECT_EQ(settings.UserFntNm, "DejaVu Serif");
  EXPECT_EQ(settings.UserFntBd, "True");
  EXPECT_EQ(settings.UserFntIt, "False");
  EXPECT_EQ(dialog.Flags(), 0x00022401);
}

TEST(FontButtonTest, CancelKeepsTheFontButRewritesTheFlagsAsWords) {
  Settings settings = Stored();
  CommonDialog dialog;
  WhenModal<QFontDialog>([](QFontDialog& chooser) { chooser.reject(); });
  ChooseMessageFont(dialog, settings);
  EXPECT_EQ(settings.UserFntNm, "Arial");
  EXPECT_EQ(settings.UserFntBd, "False");
  EXPECT_EQ(settings.UserFntIt, "True");

  // A flag that does not read leaves the chooser's last value, which is kept.
  settings.UserFntIt = "slanted";
  WhenModal<QFontDialog>([](QFontDialog& chooser) { chooser.reject(); });
  // The same dialog object is used again on purpose: its italic property is still true from the
  // first call, and that is what replaces the unreadable text.
  ChooseMessageFont(dialog, settings);
  EXPECT_EQ(settings.UserFntIt, "True");
}

TEST(ColourButtonTest, AcceptedColourIsStoredAsDecimalBlueGreenRedAndGivenToTheSample) {
  Settings settings = Stored();
  SampleBox sample{settings};
  CommonDialog dialog;
  WhenModal<QColorDialog>([](QColorDialog& chooser) {
    chooser.setCurrentColor(QColor(0x12, 0x34, 0x56));
    chooser.accept();
  });
  ChooseMessageColour(dialog, settings, sample);
  // Red 0x12 ends up in the lowest byte and blue 0x56 in the third: 86 * 65536 + 52 * 256 + 18 =
  // 5649426.
  EXPECT_EQ(settings.UserColor, "5649426");  // 0x00563412
  EXPECT_EQ(sample.ForeColor(), 0x00563412u);
}

TEST(ColourButtonTest, CancelWritesTheColourBackAsDecimalText) {
  const struct {
    const char* stored;
    const char* kept;
  } cases[] = {{"0255", "255"}, {" 65280 ", "65280"}, {"green", "0"}};
  for (const auto& c : cases) {
    Settings settings = Stored();
    settings.UserColor = c.stored;
    SampleBox sample{settings};
    // A new dialog for each row keeps the rows independent. "green" does not read, so the new
    // dialog's colour 0 is written, and a shared dialog would carry over 65280 from the row
    // before.
    CommonDialog dialog;
    WhenModal<QColorDialog>([](QColorDialog& chooser) { chooser.reject(); });
    ChooseMessageColour(dialog, settings, sample);
    EXPECT_EQ(settings.UserColor, c.kept) << c.stored;
  }
}

}  // namespace
}  // namespace orbelune
