// The setup dialog as a whole: loading, the status line, the starfield boxes,
// the buttons and what OK, Cancel and the close box leave in the settings file.
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <sys/stat.h>

#include <cmath>
#include <filesystem>
#include <sstream>

#include "platform/pointer.h"
#include "setup/qt/sample_box.h"
#include "setup/setup_dialog_fixture.h"

namespace orbelune::test {
namespace {

// Flags count as set when they are not zero, and loading normalises them in the settings
// themselves, not just in the boxes: 5, 1 and 3 all come back as -1 before the user has clicked
// anything.
TEST_F(SetupDialogTest, LoadingRewritesStoredFlagsAsMinusOne) {
  settings().ShadEnabl = 5;
  settings().StarEnabl = 1;
  settings().StarColor = 3;
  Open();
  EXPECT_EQ(settings().ShadEnabl, -1);
  EXPECT_EQ(settings().StarEnabl, -1);
  EXPECT_EQ(settings().StarColor, -1);
  EXPECT_TRUE(Child<QCheckBox>("chkShad")->isChecked());
  EXPECT_TRUE(Child<QCheckBox>("ChkStarColor")->isChecked());
}

// Each bar holds the negated number, 42 as -42. A vertical Qt bar's value falls as it moves up, so
// a step up to -43 stands for the larger number 43. The last check guards against the bar's own
// change signal writing something else back while the dialog loads.
TEST_F(SetupDialogTest, LoadingFillsTheNumberBoxesAndTheirBars) {
  settings().NumPics = 42;
  settings().NumStars = 7;
  Open();
  EXPECT_EQ(Child<QLineEdit>("Text1")->text(), "42");
  EXPECT_EQ(Child<QScrollBar>("VScroll1")->value(), -42);
  EXPECT_EQ(Child<QLineEdit>("Text4")->text(), "7");
  EXPECT_EQ(Child<QLineEdit>("Text3")->text(), "John Doe");
  EXPECT_EQ(settings().NumPics, 42);
}

// Loading does not clamp: 150 stays in the box and in the settings, and only the bar, which cannot
// stand for it, remains at -5.
TEST_F(SetupDialogTest, AHandEditedNumberOutsideTheRangeLeavesTheBarAtItsCreationValue) {
  settings().NumPics = 150;
  Open();
  EXPECT_EQ(Child<QLineEdit>("Text1")->text(), "150");
  EXPECT_EQ(Child<QScrollBar>("VScroll1")->value(), -5);
  EXPECT_EQ(settings().NumPics, 150);
}

TEST_F(SetupDialogTest, TextBoxesAreHiddenUntilTheDialogIsActivated) {
  SetupDialog fresh;
  fresh.Load();
  // A child of a window that was never shown is not visible in any case, so !isVisible() would
  // prove nothing here. isHidden() is true only for a child that is itself hidden and would stay
  // so when its parent appears.
  for (const char* name : {"Text1", "Text2", "Text3", "Text4"})
    EXPECT_TRUE(fresh.findChild<QLineEdit*>(name)->isHidden()) << name;
  Open();
  for (const char* name : {"Text1", "Text2", "Text3", "Text4"})
    EXPECT_TRUE(Child<QLineEdit>(name)->isVisible()) << name;
  EXPECT_TRUE(Child<QLineEdit>("Text3")->hasFocus());
}

// The pointer is set before the dialog exists, so the default shape found afterwards can only come
// from opening it.
TEST_F(SetupDialogTest, ActivationPutsThePointerBackToTheDefault) {
  SetScreenPointer(PointerShape::Hourglass);
  Open();
  EXPECT_EQ(ScreenPointer(), PointerShape::Default);
}

TEST_F(SetupDialogTest, TabWalksTheControlsInTheirOrder) {
  Open();
  // Text3 stands at both ends, so the 16 key presses also prove that the last button wraps round
  // to the first control.
  const char* order[] = {"Text3",      "chkShad",      "cmdFont",      "cmdColor",   "Command2",
                         "Text2",      "ChkStarfield", "ChkStarColor", "Text1",      "VScroll1",
                         "Text4",      "VScroll2",     "Command1_0",   "Command1_3", "Command1_1",
                         "Command1_2", "Text3"};
  Child<QLineEdit>("Text3")->setFocus();
  for (std::size_t i = 1; i < std::size(order); ++i) {
    // The key goes to whatever holds the focus now, not to the expected control. One control out
    // of order therefore shows up in the failures that follow it as well.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    Settle();
    EXPECT_EQ(QApplication::focusWidget()->objectName(), order[i]);
  }
}

TEST_F(SetupDialogTest, ControlsSitAtTheirPlacesInTwips) {
  Open();
  // At 96 dots an inch a pixel is 15 twips.
  EXPECT_EQ(dialog->size(), QSize(471, 169));
  EXPECT_EQ(Child<QWidget>("Frame1_2")->geometry(), QRect(192, 62, 201, 67));
  EXPECT_EQ(Child<QWidget>("Text1")->geometry(), QRect(56, 41, 31, 19));
  EXPECT_EQ(Child<QWidget>("Command1_2")->geometry(), QRect(408, 96, 54, 22));
  EXPECT_EQ(Child<QWidget>("Label4")->geometry(), QRect(2, 148, 466, 18));
  // The caption's run of blanks is what sets the two words apart in a single label, so its length
  // is part of the layout.
  EXPECT_EQ(Child<QLabel>("Label3")->text(), "Slow                                  Fast");
  EXPECT_EQ(Child<QWidget>("Command2")->geometry(), QRect(109, 25, 10, 23));  // 120 + 1520
}

// Every control of the layout at its place in twips inside its container.
// At 96 dots an inch a pixel is 15 twips; both edges are rounded, so that
// controls that touch in twips touch in pixels.
TEST_F(SetupDialogTest, EveryControlOfTheLayoutSitsAtItsPlace) {
  Open();
  constexpr int kSized = -1;  // a label that sizes itself to its caption
  const struct {
    const char* name;
    const char* container;
    int left, top, width, height;
  } layout[] = {
      {"Picture1", "frmSetup", 120, 1320, 2655, 615},
      {"Frame1_0", "frmSetup", 120, 0, 2655, 1215},
      {"Frame1_1", "frmSetup", 2880, 0, 3015, 840},
      {"Frame1_2", "frmSetup", 2880, 930, 3015, 1005},
      {"Command1_0", "frmSetup", 6120, 180, 810, 330},
      {"Command1_3", "frmSetup", 6120, 600, 810, 330},
      {"Command1_1", "frmSetup", 6120, 1020, 810, 330},
      {"Command1_2", "frmSetup", 6120, 1440, 810, 330},
      {"Label1", "frmSetup", -75, 2100, 7500, 45},
      {"Label4", "frmSetup", 30, 2220, 6990, 270},
      {"Label2_1", "Frame1_0", 30, 300, 585, 255},
      {"Text3", "Frame1_0", 645, 270, 1875, 285},
      {"chkShad", "Frame1_0", 180, 750, 1155, 195},
      {"cmdFont", "Frame1_0", 1380, 720, 540, 270},
      {"cmdColor", "Frame1_0", 1980, 720, 540, 270},
      {"Label3", "Frame1_1", 120, 240, 2400, 525},
      {"Label5", "Frame1_1", 265, 500, 2100, 40},
      {"Shape3", "Frame1_1", 225, 555, 2175, 120},
      {"Command2", "Frame1_1", 120 + 21 * 70 + 50, 375, 150, 350},  // at speed 70
      {"Text2", "Frame1_1", 2505, 375, 420, 285},
      {"ChkStarfield", "Frame1_2", 180, 240, 1215, 255},
      {"ChkStarColor", "Frame1_2", 1575, 240, 1365, 255},
      {"Label2_0", "Frame1_2", 120, 645, kSized, kSized},
      {"Text1", "Frame1_2", 840, 615, 465, 285},
      {"VScroll1", "Frame1_2", 1140, 630, 150, 255},
      {"Label2_2", "Frame1_2", 1500, 645, kSized, kSized},
      {"Text4", "Frame1_2", 2340, 600, 465, 285},
      {"VScroll2", "Frame1_2", 2640, 615, 150, 255},
  };
  const auto px = [](int twips) { return static_cast<int>(std::lround(twips / 15.0)); };
  for (const auto& c : layout) {
    const QWidget* control = Child<QWidget>(c.name);
    // Child() only records a failure and still returns null, so the test has to stop here before
    // the pointer is used.
    ASSERT_NE(control, nullptr) << c.name;
    ASSERT_NE(control->parentWidget(), nullptr) << c.name;
    EXPECT_EQ(control->parentWidget()->objectName(), c.container) << c.name;
    const QRect g = control->geometry();
    EXPECT_EQ(g.topLeft(), QPoint(px(c.left), px(c.top))) << c.name;
    // The place of such a label is still checked above; its size depends on the font, so there is
    // no fixed number to compare.
    if (c.width == kSized) continue;
    // Width and height are differences of rounded edges, not rounded lengths. Label5 runs from 265
    // to 2365 twips, that is 17.67 to 157.67 pixels, rounded to 18 and 158, so it must be 140
    // wide.
    EXPECT_EQ(g.size(), QSize(px(c.left + c.width) - px(c.left), px(c.top + c.height) - px(c.top)))
        << c.name;
  }
}

// Hovering and focusing write to the same label, and the latest one wins. A control without a text
// of its own does not clear it, so the star colour text has to survive both the focus on Text2 and
// the pointer on VScroll2.
TEST_F(SetupDialogTest, StatusLineFollowsThePointerAndTheFocus) {
  Open();
  auto* status = Child<QLabel>("Label4");
  QTest::mouseMove(Child<QWidget>("Text1"), QPoint(5, 5));
  EXPECT_EQ(status->text(), "Number of images (your message) to display");
  QTest::mouseMove(Child<QWidget>("Command1_0"), QPoint(5, 5));
  EXPECT_EQ(status->text(), "Save settings and exit screensaver setup");
  QTest::mouseMove(Child<QWidget>("Picture1"), QPoint(5, 5));
  EXPECT_EQ(status->text(), "Preview of how your text will appear in the screensaver");
  Child<QWidget>("ChkStarColor")->setFocus();
  EXPECT_EQ(status->text(), "Add color and intensity settings to starfield generator.");
  Child<QWidget>("Text2")->setFocus();  // the speed box leaves it alone
  QTest::mouseMove(Child<QWidget>("VScroll2"), QPoint(3, 3));
  EXPECT_EQ(status->text(), "Add color and intensity settings to starfield generator.");
}

TEST_F(SetupDialogTest, StarfieldBoxEnablesTheStarControls) {
  Open();
  auto* starfield = Child<QCheckBox>("ChkStarfield");
  const char* dependants[] = {"ChkStarColor", "Text4", "VScroll2", "Label2_2"};
  QTest::mouseClick(starfield, Qt::LeftButton);
  EXPECT_EQ(settings().StarEnabl, 0);
  for (const char* name : dependants) EXPECT_FALSE(Child<QWidget>(name)->isEnabled()) << name;
  // Switching the starfield off only disables the controls; the number of stars is kept for when
  // it is switched on again.
  EXPECT_EQ(settings().NumStars, 5);
  QTest::mouseClick(starfield, Qt::LeftButton);
  EXPECT_EQ(settings().StarEnabl, -1);
  for (const char* name : dependants) EXPECT_TRUE(Child<QWidget>(name)->isEnabled()) << name;
}

// The disabled state must also come from a stored 0 at loading, when no click has run the check
// box's handler.
TEST_F(SetupDialogTest, LoadingWithTheStarfieldOffDisablesTheStarControls) {
  settings().StarEnabl = 0;
  Open();
  EXPECT_FALSE(Child<QCheckBox>("ChkStarfield")->isChecked());
  EXPECT_FALSE(Child<QWidget>("Text4")->isEnabled());
  EXPECT_FALSE(Child<QWidget>("Label2_2")->isEnabled());
}

// Neither edit waits for OK: both are in the settings as soon as the event has been handled. One
// click giving -1 also shows that the shadow is off in the defaults.
TEST_F(SetupDialogTest, MessageAndShadowGoStraightIntoTheSettings) {
  Open();
  Type("Text3", "Hello");
  EXPECT_EQ(settings().UserText, "Hello");
  QTest::mouseClick(Child<QCheckBox>("chkShad"), Qt::LeftButton);
  EXPECT_EQ(settings().ShadEnabl, -1);
}

// The sample as it stands on the screen now (the window's last painted
// pixels, without painting anything again).
QImage SampleOnScreen(QWidget& dialog, QWidget& sample) {
  // Grabbing the widget itself would render it afresh and so hide a missing repaint, which is the
  // very thing the caller looks for.
  const QPixmap window = dialog.screen()->grabWindow(dialog.winId());
  // The sample sits inside the window, so its rectangle is moved into window coordinates. It is
  // then used as pixmap pixels, which assumes a device pixel ratio of 1.
  const QRect where(sample.mapTo(&dialog, QPoint(0, 0)), sample.size());
  // RGB32 pixels read back as opaque, so they can be compared directly with qRgb() values.
  return window.copy(where).toImage().convertToFormat(QImage::Format_RGB32);
}

// Only exact matches count; a pixel blended with its neighbours by smoothed text is left out.
int LightGreyPixels(const QImage& image) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) == qRgb(0xC0, 0xC0, 0xC0);
  return n;
}

// The shadow is drawn in this light grey, so the count tells whether it is there. Nothing waits
// between a click and the grab after it, so the sample must already be repainted when the click
// returns; a repaint that is merely queued would fail here.
TEST_F(SetupDialogTest, TheShadowedBoxRepaintsTheSample) {
  settings().ShadEnabl = 0;
  Open();
  auto* sample = Child<QWidget>("Picture1");
  auto* shadowed = Child<QCheckBox>("chkShad");
  ASSERT_FALSE(shadowed->isChecked());
  EXPECT_EQ(LightGreyPixels(SampleOnScreen(*dialog, *sample)), 0);
  QTest::mouseClick(shadowed, Qt::LeftButton);
  EXPECT_GT(LightGreyPixels(SampleOnScreen(*dialog, *sample)), 20) << "no shadow in the sample";
  QTest::mouseClick(shadowed, Qt::LeftButton);
  EXPECT_EQ(LightGreyPixels(SampleOnScreen(*dialog, *sample)), 0) << "the shadow stays";
}

// Takes the text of a file, not its path. Section headers and other lines without an equals sign
// are skipped, and a line is cut at its first one, so "UserText=a=b" gives "UserText". Order and
// duplicates are kept, which lets callers compare the complete list.
std::vector<std::string> KeysOf(const std::string& file) {
  std::vector<std::string> keys;
  std::istringstream in(file);
  for (std::string line; std::getline(in, line);)
    if (auto eq = line.find('='); eq != std::string::npos) keys.push_back(line.substr(0, eq));
  return keys;
}

TEST_F(SetupDialogTest, OkWritesExactlyTheElevenKeysAndCloses) {
  Open();
  // The number is typed but not confirmed by Enter or Tab, so finding 23 in the file shows that OK
  // takes over a box still being edited.
  Type("Text1", "23");
  QTest::mouseClick(Child<QPushButton>("Command1_0"), Qt::LeftButton);
  Settle();
  EXPECT_FALSE(dialog->isVisible());
  const std::string file = ReadFile(TheProgram().SettingsPath);
  EXPECT_EQ(KeysOf(file),
            (std::vector<std::string>{"Playspeed", "NumPics", "UserText", "UserColor", "UserFntNm",
                                      "UserFntBd", "UserFntIt", "ShadEnabl", "StarEnabl",
                                      "StarColor", "NumStars"}));
  // The line break belongs to the search text; without it 230 would match too.
  EXPECT_NE(file.find("NumPics=23\n"), std::string::npos) << file;
  EXPECT_TRUE(boxes.seen().empty());
}

TEST_F(SetupDialogTest, EnterInANumberBoxSavesWhatWasTyped) {
  Open();
  auto* text4 = Type("Text4", "8");
  // Return has two jobs here: the pending 8 must be accepted before the default button saves, or
  // the file would hold the old number.
  QTest::keyClick(text4, Qt::Key_Return);
  Settle();
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_NE(ReadFile(TheProgram().SettingsPath).find("NumStars=8\n"), std::string::npos);
}

// The thumb is a button of its own: Enter there clicks it, which does
// nothing, and the dialog's default button (OK) is not pressed.
TEST_F(SetupDialogTest, EnterOnTheThumbDoesNotPressOk) {
  Open();
  auto* thumb = Child<QWidget>("Command2");
  thumb->setFocus();
  // QDialog presses its default button for Return and for the keypad's Enter alike, so both have
  // to be caught by the thumb.
  for (const auto& [key, modifiers] : {std::pair{Qt::Key_Return, Qt::KeyboardModifiers{}},
                                       std::pair{Qt::Key_Enter, Qt::KeyboardModifiers{Qt::KeypadModifier}}}) {
    QTest::keyClick(thumb, key, modifiers);
    Settle();
    EXPECT_TRUE(dialog->isVisible()) << key;
  }
  EXPECT_EQ(settings().Playspeed, 70);
  EXPECT_FALSE(std::filesystem::exists(TheProgram().SettingsPath));
}

// A check box answers a click on its box and on its caption, not in the
// empty rest of its laid-out rectangle, though the pointer there shows its
// status text.
TEST_F(SetupDialogTest, ACheckBoxTogglesOnlyOnItsBoxAndCaption) {
  Open();
  auto* box = Child<QCheckBox>("ChkStarColor");  // the widest room after its caption
  auto* status = Child<QLabel>("Label4");
  const int middle = box->height() / 2;
  QStyleOptionButton option;
  option.initFrom(box);
  option.text = box->text();
  // The caption starts where the style puts the contents, after the indicator. The ampersand marks
  // the shortcut and is not drawn, so it is taken out before measuring, or the end would lie too
  // far right.
  const int captionEnd =
      box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box).left() +
      box->fontMetrics().horizontalAdvance(box->text().remove('&'));
  // The third click lands 5 pixels past the caption and must still hit the widget, otherwise the
  // row would prove nothing about the empty space.
  ASSERT_LT(captionEnd + 6, box->width()) << "no room after the caption";
  const struct {
    int x;
    bool toggles;
  } rows[] = {{3, true}, {captionEnd - 4, true}, {captionEnd + 5, false}, {box->width() - 2, false}};
  for (const auto& row : rows) {
    // Every row expects the same text, so without clearing it a leftover from the row before would
    // pass.
    status->clear();
    const bool before = box->isChecked();
    QTest::mouseMove(box, QPoint(row.x, middle));
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(row.x, middle));
    EXPECT_EQ(box->isChecked() != before, row.toggles) << "at x " << row.x;
    EXPECT_EQ(settings().StarColor != 0, box->isChecked()) << "at x " << row.x;
    EXPECT_EQ(status->text(), "Add color and intensity settings to starfield generator.") << row.x;
  }
}

// 200 is refused, so the box goes back to the stored 15 and takes the focus again. Return both
// ends the edit and presses OK, yet exactly one message may appear.
TEST_F(SetupDialogTest, OkWithARejectedNumberShowsTheMessageAndSavesNothing) {
  Open();
  auto* text1 = Type("Text1", "200");
  QTest::keyClick(text1, Qt::Key_Return);
  // The rejection is queued and its message box is answered by a polling timer; both need the
  // event loop to run before anything can be checked.
  Settle();
  EXPECT_TRUE(dialog->isVisible());
  ASSERT_EQ(boxes.seen().size(), 1u);
  EXPECT_FALSE(std::filesystem::exists(TheProgram().SettingsPath));
  EXPECT_EQ(text1->text(), "15");
  EXPECT_EQ(QApplication::focusWidget(), text1);
}

// The reason in brackets is the text the profile writer returns for a file without write
// permission, so this follows a failed write all the way up to the user. The dialog stays open so
// that the edits are not lost.
TEST_F(SetupDialogTest, SavingThatFailsSaysSoAndKeepsTheDialogOpen) {
  // A file the user made read-only is not rewritten.
  WriteFile(TheProgram().SettingsPath, "[orbelune]\nNumPics=7\n");
  ::chmod(TheProgram().SettingsPath.c_str(), 0444);
  Open();
  QTest::mouseClick(Child<QPushButton>("Command1_0"), Qt::LeftButton);
  Settle();
  ASSERT_EQ(boxes.seen().size(), 1u);
  EXPECT_EQ(boxes.seen()[0].caption, "SCRNSAVE:Orbelune 32");
  EXPECT_TRUE(boxes.seen()[0].text.startsWith("Your settings could not be saved"));
  EXPECT_TRUE(boxes.seen()[0].text.contains("(the file is read-only)")) << boxes.seen()[0].text.toStdString();
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(ReadFile(TheProgram().SettingsPath), "[orbelune]\nNumPics=7\n");
}

TEST_F(SetupDialogTest, PastedLinesStayOneLineOfTheMessage) {
  Open();
  auto* text3 = Child<QLineEdit>("Text3");
  text3->setFocus();
  text3->selectAll();
  // The CRLF and the lone LF each become one blank, and the control character at the end is
  // dropped.
  QApplication::clipboard()->setText("Hello\r\n[evil]\nPlayspeed=1\x07");
  QTest::keyClick(text3, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(text3->text(), "Hello [evil] Playspeed=1");
  EXPECT_EQ(text3->cursorPosition(), text3->text().size());
  EXPECT_EQ(settings().UserText, "Hello [evil] Playspeed=1");
  QTest::mouseClick(Child<QPushButton>("Command1_0"), Qt::LeftButton);
  Settle();
  const std::string file = ReadFile(TheProgram().SettingsPath);
  // Had a line break got through, Playspeed=1 would stand on a line of its own and be counted as a
  // twelfth key.
  EXPECT_EQ(KeysOf(file).size(), 11u) << file;
  EXPECT_NE(file.find("\nUserText=Hello [evil] Playspeed=1\n"), std::string::npos) << file;
  Settings back;
  LoadSettings(back, TheProgram().SettingsPath);
  EXPECT_EQ(back.UserText, "Hello [evil] Playspeed=1");
  EXPECT_EQ(back.Playspeed, 70);
}

// A message whose bytes are no UTF-8 (a hand-edited file in another code
// page) shows U+FFFD where they cannot be read; OK keeps the bytes the user
// did not touch, and an edit takes what was typed.
TEST_F(SetupDialogTest, OkKeepsTheBytesOfAMessageTheUserDidNotEdit) {
  // Two bytes are unreadable, E9 because a blank follows it and FF in any position, so the box
  // shows two replacement characters. Saving the box's text would write those instead; the
  // settings must keep the original bytes until an edit.
  settings().UserText = "caf\xE9 \xFF";
  Open();
  EXPECT_EQ(Child<QLineEdit>("Text3")->text(), QString::fromUtf8("caf\xEF\xBF\xBD \xEF\xBF\xBD"));
  QTest::mouseClick(Child<QPushButton>("Command1_0"), Qt::LeftButton);
  Settle();
  Settings back;
  LoadSettings(back, TheProgram().SettingsPath);
  EXPECT_EQ(back.UserText, "caf\xE9 \xFF");

  settings().UserText = "caf\xE9";
  // Open() replaces the first dialog with a new one that loads the message just set.
  Open();
  Type("Text3", "tea");
  QTest::mouseClick(Child<QPushButton>("Command1_0"), Qt::LeftButton);
  Settle();
  LoadSettings(back, TheProgram().SettingsPath);
  EXPECT_EQ(back.UserText, "tea");
}

// Closing must not run the check that leaving a number box normally does. The wait gives a queued
// rejection the time to show its message, so the empty list means that there was none.
TEST_F(SetupDialogTest, TheCloseBoxClosesWithoutSavingEvenWithARejectedNumber) {
  Open();
  Type("Text1", "abc");
  dialog->close();
  Settle();
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_TRUE(boxes.seen().empty());
  EXPECT_FALSE(std::filesystem::exists(TheProgram().SettingsPath));
}

TEST_F(SetupDialogTest, AboutOpensTheAboutBoxModallyAfterSettingTheFlag) {
  Open();
  // The click returns only after the modal box has closed, and it is the timer in MessageBoxes
  // that closes it; without that the test would hang here.
  QTest::mouseClick(Child<QPushButton>("Command1_3"), Qt::LeftButton);
  EXPECT_TRUE(TheProgram().AboutFromSetup);
  EXPECT_EQ(boxes.otherDialogs(), std::vector<QString>{"frmAbout"});
}

TEST_F(SetupDialogTest, EveryKeystrokeInTheMessageRepaintsTheSample) {
  Open();
  auto* sample = Child<SampleBox>("Picture1");
  auto* text3 = Child<QLineEdit>("Text3");
  text3->setFocus();
  const int before = sample->PaintCount();
  QTest::keyClicks(text3, "abc");
  // Three keys must give at least three paints. Requests that were only queued could be merged
  // into one, so each key has to paint at once; extra paints do no harm.
  EXPECT_GE(sample->PaintCount(), before + 3);
  EXPECT_EQ(settings().UserText, "abc");  // the focus selected the old message
}

// Cancel ends the process at once, whatever a number box holds, and saves
// nothing.
void CancelWith(const char* text1, const std::string& settingsPath) {
  TheProgram().SettingsPath = settingsPath;
  SetupDialog d;
  d.Load();
  d.show();
  (void)QTest::qWaitForWindowActive(&d);
  auto* box = d.findChild<QLineEdit*>("Text1");
  box->setFocus();
  box->selectAll();
  QTest::keyClicks(box, text1);
  QTest::mouseClick(d.findChild<QPushButton*>("Command1_1"), Qt::LeftButton);
  // Reached only if the click on Cancel comes back. Code 3 then fails the caller's check for 0,
  // and _Exit leaves without running destructors.
  std::fprintf(stderr, "still running\n");
  std::_Exit(3);
}

TEST_F(SetupDialogTest, CancelEndsTheProgramAtOnceWithoutSaving) {
  // This style starts the test program anew for the child instead of going on in a bare fork,
  // which would carry over Qt's state without its other threads.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const std::string path = TheProgram().SettingsPath;
  // One number that would be accepted and one that would be refused: Cancel must check neither.
  // The empty pattern accepts whatever the child prints.
  EXPECT_EXIT(CancelWith("33", path), ::testing::ExitedWithCode(0), "");
  EXPECT_EXIT(CancelWith("abc", path), ::testing::ExitedWithCode(0), "");
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(SetupDialogTest, EscapeIsCancel) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The key is sent to the OK button, which has no use for Escape, so it travels up to the dialog.
  // If the dialog did not end the process, the block would leave with 3 and fail the check for 0.
  EXPECT_EXIT(
      {
        SetupDialog d;
        d.Load();
        d.show();
        (void)QTest::qWaitForWindowActive(&d);
        QTest::keyClick(d.findChild<QWidget*>("Command1_0"), Qt::Key_Escape);
        std::_Exit(3);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace orbelune::test
