// The number boxes and the speed slider of the setup dialog, driven as a user
// would: typing, leaving a box, pressing, dragging, keys.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include "setup/setup_dialog_fixture.h"

namespace orbelune::test {
namespace {

// Helpers for driving the real dialog on top of the fixture, which supplies Open, Type, Child,
// Settle, the settings and the list of messages seen in boxes. The checks compare the stored
// setting, the text shown and the focus together, since a box, its bar and its setting must agree.
class SetupFieldsTest : public SetupDialogTest {
 protected:
  // Types `text` over a box's content and moves the focus to `next`.
  void TypeAndLeave(const char* box, const char* text, const char* next = "chkShad") {
    Type(box, text);
    // Losing the focus is what makes the dialog read the box. A rejection is scheduled rather than
    // shown inside the focus change, so its message and the returned focus can be checked only
    // after Settle.
    Child<QWidget>(next)->setFocus();
    Settle();
  }
  QColor BaseOf(const char* box) { return Child<QWidget>(box)->palette().color(QPalette::Base); }
  int ThumbX() { return Child<QWidget>("Command2")->x(); }
};

// Halves round to even: 13.5 gives 14 but 12.5 gives 12. Each row stores a number other than the
// one before it, so the bar moves each time and rewrites the box with the rounded number.
TEST_F(SetupFieldsTest, NumberOfPicturesLeftWithAcceptedTexts) {
  Open();
  const struct {
    const char* text;
    int stored;
    const char* shown;
  } rows[] = {{"12", 12, "12"}, {"13.5", 14, "14"}, {"12.5", 12, "12"}, {"99", 99, "99"}};
  for (const auto& r : rows) {
    TypeAndLeave("Text1", r.text);
    EXPECT_EQ(settings().NumPics, r.stored) << r.text;
    EXPECT_EQ(Child<QLineEdit>("Text1")->text(), r.shown) << r.text;
    // The bar holds the negated number. A scroll bar's value falls towards its top, so the up
    // arrow raises the number of pictures.
    EXPECT_EQ(Child<QScrollBar>("VScroll1")->value(), -r.stored);
  }
  // The bar already holds 12: the box keeps the text as typed.
  TypeAndLeave("Text1", "12");
  // 11.5 and 12.4 both round to the 12 that the bar already holds. The bar doesn't move, and so
  // nothing rewrites the box.
  TypeAndLeave("Text1", "11.5");
  TypeAndLeave("Text1", "12.4");
  EXPECT_EQ(settings().NumPics, 12);
  EXPECT_EQ(Child<QLineEdit>("Text1")->text(), "12.4");
  EXPECT_TRUE(boxes.seen().empty());
}

// The range applies to the rounded number: 4.5 rounds to 4 and 99.5 to 100, both outside 5 to 99.
// 15 is the default, which no row may change.
TEST_F(SetupFieldsTest, RejectedTextsBringTheMessageAndTheOldNumberBack) {
  Open();
  for (const char* text : {"4.5", "99.5", "99.6", "100", "0", "abc", ""}) {
    const std::size_t before = boxes.seen().size();
    TypeAndLeave("Text1", text);
    // An assertion that stops the test, because back() on an empty list would be undefined.
    ASSERT_EQ(boxes.seen().size(), before + 1) << text;
    EXPECT_EQ(boxes.seen().back().caption, "SCRNSAVE:Orbelune 32");
    EXPECT_EQ(boxes.seen().back().text,
              "Invalid Value.  Please set the number of images between 5 and 99.");
    EXPECT_EQ(settings().NumPics, 15);
    EXPECT_EQ(Child<QLineEdit>("Text1")->text(), "15");
    EXPECT_EQ(QApplication::focusWidget(), Child<QWidget>("Text1")) << text;
  }
}

// Ties decide the edges here: 10.5 rounds to 10 and is accepted, 0.5 rounds to 0 and is rejected,
// and 10.6 becomes 11.
TEST_F(SetupFieldsTest, StarRatioTable) {
  Open();
  const struct {
    const char* text;
    int stored;  // 0: rejected
  } rows[] = {{"10.4", 10}, {"1.5", 2},  {"10.5", 10}, {"0.4", 0},
              {"0.5", 0},   {"10.6", 0}, {"11", 0}};
  for (const auto& r : rows) {
    // Read anew for each row, since accepted rows change the setting. The rejected rows at the end
    // must all leave the 10 stored by the row with 10.5.
    const int before = settings().NumStars;
    const std::size_t messages = boxes.seen().size();
    TypeAndLeave("Text4", r.text);
    if (r.stored) {
      EXPECT_EQ(settings().NumStars, r.stored) << r.text;
      EXPECT_EQ(boxes.seen().size(), messages);
    } else {
      EXPECT_EQ(settings().NumStars, before) << r.text;
      ASSERT_EQ(boxes.seen().size(), messages + 1);
      EXPECT_EQ(boxes.seen().back().text,
                "Invalid Value.  Please set the star ratio between 1 and 10.");
    }
  }
}

TEST_F(SetupFieldsTest, UpArrowRaisesDownArrowLowersWithinTheRange) {
  // Set before Open, because the dialog takes its numbers from the settings when it loads.
  settings().NumPics = 98;
  Open();
  auto* bar = Child<QScrollBar>("VScroll1");
  // Points just inside the two ends of the bar, where its arrows are. The lower one is measured on
  // VScroll1 and used again on VScroll2, so it fits both only while they are laid out alike.
  const QPoint up(bar->width() / 2, 2), down(bar->width() / 2, bar->height() - 3);
  QTest::mouseClick(bar, Qt::LeftButton, {}, up);
  EXPECT_EQ(settings().NumPics, 99);
  EXPECT_EQ(Child<QLineEdit>("Text1")->text(), "99");
  // The number is already at the end of the bar's range, so a further step is lost and brings no
  // message.
  QTest::mouseClick(bar, Qt::LeftButton, {}, up);
  EXPECT_EQ(settings().NumPics, 99);
  QTest::mouseClick(bar, Qt::LeftButton, {}, down);
  EXPECT_EQ(settings().NumPics, 98);
  QTest::keyClick(bar, Qt::Key_Up);
  EXPECT_EQ(settings().NumPics, 99);

  settings().NumStars = 1;
  auto* bar2 = Child<QScrollBar>("VScroll2");
  // Writing the setting alone doesn't move an open dialog's bar. Setting the bar to -1 does, and
  // the box follows with 1; the next press on the down arrow then has nowhere to go.
  bar2->setValue(-1);
  EXPECT_EQ(Child<QLineEdit>("Text4")->text(), "1");
  QTest::mouseClick(bar2, Qt::LeftButton, {}, down);
  EXPECT_EQ(settings().NumStars, 1);
}

// Text1 starts cyan, is light cyan while it or its bar has the focus, and turns white afterwards.
// The message box Text3 stays cyan throughout.
TEST_F(SetupFieldsTest, FocusColours) {
  Open();
  const QColor cyan(0x00, 0xFF, 0xFF), light(0xC0, 0xFF, 0xFF), white(Qt::white);
  EXPECT_EQ(BaseOf("Text1"), cyan);
  EXPECT_EQ(BaseOf("Text3"), cyan);
  Child<QWidget>("Text1")->setFocus();
  EXPECT_EQ(BaseOf("Text1"), light);
  EXPECT_EQ(Child<QLineEdit>("Text1")->selectedText(), "15");
  Child<QWidget>("VScroll2")->setFocus();
  EXPECT_EQ(BaseOf("Text1"), white);
  EXPECT_EQ(BaseOf("Text4"), light);
  // Text4 never had the focus itself, only its bar did, yet leaving the bar must whiten it.
  Child<QWidget>("Text2")->setFocus();
  EXPECT_EQ(BaseOf("Text4"), white);
  EXPECT_EQ(BaseOf("Text2"), light);
  Child<QWidget>("Text3")->setFocus();
  EXPECT_EQ(BaseOf("Text3"), cyan);
}

// Leaving Text1 is rejected and brings the focus back from Text4, which leaves a second bad box.
// If that were checked as well, each message would cause the next one.
TEST_F(SetupFieldsTest, TwoRejectedBoxesDoNotSendTheFocusBackAndForth) {
  settings().NumPics = 150;  // both out of range, as from a hand-edited file
  settings().NumStars = 50;
  Open();
  Child<QWidget>("Text1")->setFocus();
  Child<QWidget>("Text4")->setFocus();
  // Long enough for a second message to turn up if the two boxes did start answering each other.
  QTest::qWait(300);
  ASSERT_EQ(boxes.seen().size(), 1u);
  EXPECT_EQ(QApplication::focusWidget(), Child<QWidget>("Text1"));
  // Each new attempt to leave brings the message once more.
  Child<QWidget>("chkShad")->setFocus();
  QTest::qWait(300);
  EXPECT_EQ(boxes.seen().size(), 2u);
}

// The mouse press takes the focus out of Text1, so the rejection is already waiting when the click
// reaches the button. The click must then have no effect, or About would open over a box with a
// bad number.
TEST_F(SetupFieldsTest, ButtonsDoNothingWhileARejectionIsPending) {
  Open();
  auto* text1 = Type("Text1", "abc");
  QTest::mouseClick(Child<QPushButton>("Command1_3"), Qt::LeftButton);  // About
  Settle();
  EXPECT_FALSE(TheProgram().AboutFromSetup);
  EXPECT_EQ(boxes.seen().size(), 1u);
  EXPECT_EQ(QApplication::focusWidget(), text1);
}

// Pixel 78 is 1170 twips, and (1170 - 120) / 21 gives speed 50. The thumb sits five twips left of
// the press, at 1165 in the track and 1285 in the frame, which is pixel 86 after rounding. Pixels
// 0 and 159 lie outside the usable part and are clamped to speeds 1 and 100.
TEST_F(SetupFieldsTest, PressingTheTrack) {
  Open();
  auto* track = Child<QWidget>("Label3");
  const struct {
    int px;  // pixels from the track's left edge (15 twips each)
    int speed;
    int thumbX;  // in the frame: (120 + offset) / 15, rounded
  } rows[] = {{0, 1, 16}, {78, 50, 86}, {159, 100, 156}, {11, 2, 19}};
  for (const auto& r : rows) {
    QTest::mousePress(track, Qt::LeftButton, {}, QPoint(r.px, 20));
    QTest::mouseRelease(track, Qt::LeftButton, {}, QPoint(r.px, 20));
    EXPECT_EQ(settings().Playspeed, r.speed) << r.px;
    EXPECT_EQ(Child<QLineEdit>("Text2")->text().toInt(), r.speed);
    EXPECT_EQ(ThumbX(), r.thumbX) << r.px;
    // A press on the track hands the focus to the thumb, so that keys can go on from there.
    EXPECT_EQ(QApplication::focusWidget(), Child<QWidget>("Command2"));
  }
}

TEST_F(SetupFieldsTest, DraggingTheThumb) {
  Open();
  auto* thumb = Child<QWidget>("Command2");
  auto* track = Child<QWidget>("Label3");
  // Turns a point on the track into the thumb's own coordinates, which its mouse events need. It
  // must be called afresh for each event, since the thumb moves in between.
  auto at = [&](int x, int y) { return thumb->mapFromGlobal(track->mapToGlobal(QPoint(x, y))); };
  QTest::mousePress(thumb, Qt::LeftButton, {}, QPoint(5, 10));
  QTest::mouseMove(thumb, at(78, 20));  // 1170, 300 twips
  EXPECT_EQ(settings().Playspeed, 50);
  // A drag doesn't take off the five twips that a press does: (120 + 1170) / 15 is exactly 86.
  EXPECT_EQ(ThumbX(), 86);
  QTest::mouseMove(thumb, at(40, 20));
  EXPECT_EQ(settings().Playspeed, 22);   // (600 - 120) \ 21
  QTest::mouseMove(thumb, at(158, 20));  // past the right end: 94, and the drag ends
  EXPECT_EQ(settings().Playspeed, 94);
  // The thumb stops at 2100 twips, short of the track's end: (2100 - 120) / 21 is 94 without its
  // remainder, and (120 + 2100) / 15 is 148.
  EXPECT_EQ(ThumbX(), 148);
  // The button is still down, but the drag has ended, so coming back over the track must change
  // nothing.
  QTest::mouseMove(thumb, at(78, 20));
  EXPECT_EQ(settings().Playspeed, 94);
  QTest::mouseRelease(thumb, Qt::LeftButton, {}, at(78, 20));
  EXPECT_EQ(Child<QLineEdit>("Text2")->text(), "94");

  // A drag that reaches the left end gives 1.
  QTest::mousePress(thumb, Qt::LeftButton, {}, QPoint(5, 10));
  QTest::mouseMove(thumb, at(60, 20));
  // 30 twips is left of the usable part, which starts at 120. The thumb goes to 115, where a press
  // there would put it, and 235 / 15 rounds to 16.
  QTest::mouseMove(thumb, at(2, 20));
  EXPECT_EQ(settings().Playspeed, 1);
  EXPECT_EQ(ThumbX(), 16);
  QTest::mouseRelease(thumb, Qt::LeftButton, {}, at(2, 20));
}

// The rows build on each other and can't be reordered: plus makes 2 only because the 0 before it
// gave 1. A digit stands for ten times its value, and Qt tells the keypad's digits from the others
// by the modifier alone.
TEST_F(SetupFieldsTest, KeysOnTheThumb) {
  Open();
  auto* thumb = Child<QWidget>("Command2");
  thumb->setFocus();
  const struct {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int speed;
  } rows[] = {{Qt::Key_7, {}, 70},
              {Qt::Key_0, Qt::KeypadModifier, 1},
              {Qt::Key_Plus, Qt::KeypadModifier, 2},
              {Qt::Key_9, Qt::KeypadModifier, 90},
              {Qt::Key_Minus, Qt::KeypadModifier, 89},
              {Qt::Key_Right, {}, 90},
              {Qt::Key_Left, {}, 89},
              {Qt::Key_Left, {}, 88},
              {Qt::Key_A, {}, 88}};
  for (const auto& r : rows) {
    QTest::keyClick(thumb, r.key, r.modifiers);
    EXPECT_EQ(settings().Playspeed, r.speed) << r.key;
  }
  EXPECT_EQ(Child<QLineEdit>("Text2")->text(), "88");
}

// 0.4 and 100.6 are accepted and become 1 and 100, while 0 and 101 are rejected.
TEST_F(SetupFieldsTest, TypedSpeeds) {
  Open();
  TypeAndLeave("Text2", "0.4");
  EXPECT_EQ(settings().Playspeed, 1);
  // Placing the thumb pulls the focus to it, although the box was left for chkShad.
  EXPECT_EQ(QApplication::focusWidget(), Child<QWidget>("Command2"));
  TypeAndLeave("Text2", "100.6");
  EXPECT_EQ(settings().Playspeed, 100);
  EXPECT_EQ(Child<QLineEdit>("Text2")->text(), "100");
  TypeAndLeave("Text2", "50");
  // Left edge of the track, 21 twips a step and the offset of a press; adding 7 makes the whole
  // division by 15 round to the nearest pixel. 1292 / 15 gives 86.
  EXPECT_EQ(ThumbX(), (120 + 21 * 50 + 115 + 7) / 15);
  // The exact current speed changes nothing, not even the thumb's place.
  QTest::keyClick(Child<QWidget>("Command2"), Qt::Key_Right);
  QTest::keyClick(Child<QWidget>("Command2"), Qt::Key_Left);
  const int x = ThumbX();
  TypeAndLeave("Text2", "50");
  EXPECT_EQ(ThumbX(), x);
  // An unchanged speed doesn't place the thumb, so the focus stays where the user sent it.
  EXPECT_EQ(QApplication::focusWidget(), Child<QWidget>("chkShad"));
  for (const char* text : {"101", "0", "fast"}) {
    TypeAndLeave("Text2", text);
    ASSERT_FALSE(boxes.seen().empty());
    EXPECT_EQ(boxes.seen().back().text, "Invalid Value.  Please set the speed between 1 and 100.");
    EXPECT_EQ(Child<QLineEdit>("Text2")->text(), "50");
    EXPECT_EQ(QApplication::focusWidget(), Child<QWidget>("Text2"));
  }
  // One message for each of the three rejected texts, and none from the accepted ones above.
  EXPECT_EQ(boxes.seen().size(), 3u);
}

TEST_F(SetupFieldsTest, LoadWithSpeed70AndWithSpeed0) {
  settings().Playspeed = 70;
  Open();
  EXPECT_EQ(Child<QLineEdit>("Text2")->text(), "70");
  EXPECT_EQ(ThumbX(), 109);  // (120 + 1520) / 15
  // Without a new dialog the thumb would still stand at 109 from the first load, and the check of
  // its created place would prove nothing.
  dialog.reset();
  settings().Playspeed = 0;
  Open();
  EXPECT_EQ(Child<QLineEdit>("Text2")->text(), "50");
  EXPECT_EQ(ThumbX(), 127);  // 1905 / 15, where it was created
  // The 50 is only shown; loading doesn't write it back over the stored 0.
  EXPECT_EQ(settings().Playspeed, 0);
}

TEST_F(SetupFieldsTest, LetterShortcutsOutsideTextBoxes) {
  Open();
  Child<QWidget>("Command1_3")->setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_W);
  EXPECT_EQ(QApplication::focusWidget(), Child<QWidget>("Text2"));
  // W has put the focus in Text2, where D would be typed, so it must first move out of the text
  // boxes.
  Child<QWidget>("ChkStarColor")->setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_D);
  EXPECT_EQ(QApplication::focusWidget(), Child<QWidget>("Text1"));
  // In a text box the letters are typed.
  auto* text3 = Type("Text3", "wdp");
  // The message is stored while it is typed, before the box is left.
  EXPECT_EQ(settings().UserText, "wdp");
  EXPECT_EQ(QApplication::focusWidget(), text3);
}

// Alt+W goes to the thumb, unlike plain W, which goes to the speed's text box. Alt+S clicks the
// starfield box, which is on by default, and the state flips only when the animated click is over.
TEST_F(SetupFieldsTest, AltMnemonics) {
  Open();
  QTest::keyClick(dialog.get(), Qt::Key_W, Qt::AltModifier);
  EXPECT_EQ(QApplication::focusWidget(), Child<QWidget>("Command2"));
  QTest::keyClick(dialog.get(), Qt::Key_S, Qt::AltModifier);
  QTest::qWait(200);  // the check box's animated click
  EXPECT_EQ(settings().StarEnabl, 0);
  EXPECT_EQ(QApplication::focusWidget(), Child<QWidget>("ChkStarfield"));
}

}  // namespace
}  // namespace orbelune::test
