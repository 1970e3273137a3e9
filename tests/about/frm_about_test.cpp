/*
 * Drives the real Qt About box and reads the result back from its widgets and from the status
 * label it was given. Mouse events go straight to a widget, so the tests need no real pointer.
 * Most tests build the box and call Load before they look at it; the last two run it modally and
 * work on it from a callback set up beforehand. The fixture holds the owner window and the status
 * label, and turns on the program's global flag that lets the pointer write hints.
 */
#include "about/qt/frm_about.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <cmath>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QUrl>
#include <QWindow>

#include "about/browser.h"
#include "platform/qt/qt_colour.h"
#include "process/program.h"
#include "support/when_modal.h"

namespace orbelune {
namespace {

// Sends a move with no button held, at a point 3 pixels into the widget. sendEvent delivers it
// before it returns, so the effect can be checked on the next line.
void MoveOver(QWidget* widget) {
  QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), widget->mapToGlobal(QPointF(3, 3)),
                   Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(widget, &move);
}

// Sends a press and then a release at the same point. The button is in the held set for the press
// and out of it for the release, as Qt reports a real click.
void Click(QWidget* widget) {
  const QPointF at(3, 3);
  QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QMouseEvent release(QEvent::MouseButtonRelease, at, widget->mapToGlobal(at), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(widget, &press);
  QApplication::sendEvent(widget, &release);
}

// `setup` must stay declared before `status`, whose initialiser takes it as parent; the parent
// also deletes the label. The flag goes back to false after each test, as it outlives the fixture.
struct FrmAboutTest : ::testing::Test {
  QWidget setup;
  QLabel* status = new QLabel("Label4", &setup);
  FrmAboutTest() { TheProgram().AboutFromSetup = true; }
  ~FrmAboutTest() override { TheProgram().AboutFromSetup = false; }
};

TEST_F(FrmAboutTest, HoverTableWritesTheStatusLineAndSwitchesTheLinkLook) {
  FrmAbout box(&setup, status);
  box.Load();
  QLabel* link = box.Label1(3);
  EXPECT_FALSE(box.LinkHighlighted());
  // The rows build on each other: each starts from the look the last one left. The link comes
  // twice, to show that it lights up again after being left.
  const struct {
    QWidget* over;
    const char* status;
    bool highlighted;
  } rows[] = {
      {link, "If you have Net Access and a browser, click here to go to Tavlin System's Web site.",
       true},
      {box.Label1(0), "", false},
      {link, "If you have Net Access and a browser, click here to go to Tavlin System's Web site.",
       true},
      {&box, "About this program", false},
      {box.Label1(2), "", false},
  };
  for (const auto& row : rows) {
    MoveOver(row.over);
    EXPECT_EQ(status->text().toStdString(), row.status);
    EXPECT_EQ(box.LinkHighlighted(), row.highlighted);
  }
  // Highlighted: blue on light cyan inside a single line; normal: black on grey, no border.
  MoveOver(link);
  // These values hold blue in the high byte and red in the low one: 0x00FF0000 is blue, and
  // 0x00FFFFC0 has full blue and green with red at C0.
  EXPECT_EQ(FromQColor(link->palette().color(QPalette::WindowText)), 0x00FF0000u);
  EXPECT_EQ(FromQColor(link->palette().color(QPalette::Window)), 0x00FFFFC0u);
  EXPECT_EQ(link->frameShape(), QFrame::Box);
  EXPECT_EQ(link->lineWidth(), 1);
  // The logo and the OK button have no pointer handler: the look stays.
  MoveOver(box.Image1());
  MoveOver(box.Command1());
  EXPECT_TRUE(box.LinkHighlighted());
  MoveOver(box.Label1(1));
  EXPECT_EQ(FromQColor(link->palette().color(QPalette::WindowText)), 0x00000000u);
  EXPECT_EQ(FromQColor(link->palette().color(QPalette::Window)), 0x00C0C0C0u);
  EXPECT_EQ(link->frameShape(), QFrame::NoFrame);
}

TEST_F(FrmAboutTest, OutsideTheSetupDialogThePointerChangesNothing) {
  // Overrides the fixture's value before the box exists; nothing else differs from the hover
  // test's set-up.
  TheProgram().AboutFromSetup = false;
  FrmAbout box(&setup, status);
  box.Load();
  MoveOver(box.Label1(3));
  // Still the text the fixture gave the label, so nothing was written, not even an empty string.
  EXPECT_EQ(status->text(), "Label4");
  EXPECT_FALSE(box.LinkHighlighted());
}

TEST_F(FrmAboutTest, OnlyTheLinkOpensTheMakersPageInTheBrowser) {
  // Catches addresses only while it lives, so it has to exist before the first click.
  test::Browser browser;
  FrmAbout box(&setup, status);
  box.Load();
  for (int i : {0, 1, 2}) Click(box.Label1(i));
  EXPECT_TRUE(browser.opened.empty());
  Click(box.Label1(3));
  // An ASSERT, because the next line reads element 0 and must not run on an empty list.
  ASSERT_EQ(browser.opened.size(), 1u);
  EXPECT_EQ(browser.opened[0], QUrl("https://www.tavlin.example/"));
  // From the keyboard: Tab from OK reaches the link, Space opens it.
  QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
  QApplication::sendEvent(box.Label1(3), &space);
  EXPECT_EQ(browser.opened.size(), 2u);
  // Qt gives keyboard focus only within an active window, so the box is shown and activated, and
  // the events pending are handled, before the focus is moved.
  box.show();
  box.activateWindow();
  QApplication::processEvents();
  box.Command1()->setFocus();
  QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
  QApplication::sendEvent(box.Command1(), &tab);
  EXPECT_EQ(QApplication::focusWidget(), box.Label1(3));
  EXPECT_TRUE(box.LinkHighlighted());  // the focus shows as the highlighted look
}

TEST_F(FrmAboutTest, TextsAndCaptionAreTheProgramsOwn) {
  FrmAbout box(&setup, status);
  box.Load();
  EXPECT_EQ(box.windowTitle(), "Orbelune 32-bit for Win '95, NT");
  EXPECT_EQ(box.Label1(1)->text(), "comments@tavlin.example");
  EXPECT_EQ(box.Label1(3)->text(), "www.tavlin.example");
  EXPECT_TRUE(box.Label1(2)->text().startsWith("Orbelune 1.0"));
  EXPECT_TRUE(box.Label1(2)->text().contains("2026"));
  // Two line breaks make the three lines of the address.
  EXPECT_EQ(box.Label1(0)->text().count('\n'), 2);
  EXPECT_EQ(box.Command1()->text(), "&OK");
  EXPECT_FALSE(box.windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint));
  EXPECT_FALSE(box.Image1()->pixmap().isNull());
}

// The box and its controls at their places in twips (15 a pixel at 96 dots
// an inch), with their fonts and alignment.
TEST_F(FrmAboutTest, TheBoxAndItsControlsHaveTheirPlacesSizesAndFonts) {
  FrmAbout box(&setup, status);
  box.Load();
  // Rounds to the nearest pixel: the inner width 5265 - 96 = 5169 twips is 344.6 pixels and gives
  // 345, the height 2031 is 135.4 and gives 135.
  const auto px = [](int twips) { return static_cast<int>(std::lround(twips / 15.0)); };
  const auto place = [&](int left, int top, int width, int height) {
    return QRect(px(left), px(top), px(width), px(height));
  };
  // The outer size 5265 x 2355 less the border (96) and caption (324) it
  // was drawn with: the window manager adds its own.
  EXPECT_EQ(box.size(), QSize(px(5265 - 96), px(2355 - 324)));
  EXPECT_EQ(box.Image1()->geometry(), place(90, 90, 2925, 1215));
  EXPECT_EQ(box.Command1()->geometry(), place(3360, 1680, 1545, 315));
  const struct {
    int index;
    QRect place;
    double points;
    bool bold;
    Qt::Alignment horizontal;
  } labels[] = {
      {2, place(3060, 60, 2115, 1155), 8.25, false, Qt::AlignLeft},
      {0, place(3240, 960, 1905, 600), 8.25, true, Qt::AlignLeft},
      {1, place(150, 1320, 2745, 300), 9.75, true, Qt::AlignHCenter},
      {3, place(300, 1650, 2460, 300), 9.75, true, Qt::AlignHCenter},
  };
  for (const auto& l : labels) {
    const QLabel* label = box.Label1(l.index);
    EXPECT_EQ(label->geometry(), l.place) << l.index;
    EXPECT_DOUBLE_EQ(label->font().pointSizeF(), l.points) << l.index;
    EXPECT_EQ(label->font().bold(), l.bold) << l.index;
    // The mask drops the vertical part of the alignment, which would otherwise make the comparison
    // fail.
    EXPECT_EQ(label->alignment() & Qt::AlignHorizontal_Mask, l.horizontal) << l.index;
  }
  EXPECT_EQ(box.Label1(0)->palette().color(QPalette::WindowText), QColor(0, 0, 0xFF));
}

TEST_F(FrmAboutTest, LoadCentresTheBoxWhereverItWas) {
  // Three starting places, one of them partly off the left edge, must all end at the centre.
  for (const QPoint stored : {QPoint(0, 0), QPoint(900, 700), QPoint(-300, 40)}) {
    FrmAbout box(&setup, status);
    box.move(stored);
    box.Load();
    const QRect screen = box.screen()->geometry();
    // One pixel of slack, as the centre of a QRect is a whole number and even sizes have no middle
    // pixel.
    EXPECT_NEAR(box.frameGeometry().center().x(), screen.center().x(), 1);
    EXPECT_NEAR(box.frameGeometry().center().y(), screen.center().y(), 1);
  }
}

TEST_F(FrmAboutTest, OpensModalOwnedByTheSetupDialogAndGivesTheOwnerBackOnOk) {
  setup.show();
  QWindow* ownerWhileOpen = nullptr;
  bool applicationModal = false;
  QPointer<FrmAbout> opened;
  // Set up before the box is shown, because the modal call returns only after the box has closed.
  test::WhenModal<FrmAbout>([&](FrmAbout& box) {
    opened = &box;
    // Kept in a variable for the check after the call, since the click on OK below clears it.
    ownerWhileOpen = box.windowHandle()->transientParent();
    applicationModal = box.isModal() && box.windowModality() == Qt::ApplicationModal;
    MoveOver(box.Label1(3));
    box.Command1()->click();
    // Checked right after the click, inside the callback: the owner is let go during the click
    // itself, not when the box is destroyed.
    EXPECT_EQ(box.windowHandle()->transientParent(), nullptr);
  });
  ShowFrmAboutModal(&setup, status);
  EXPECT_EQ(ownerWhileOpen, setup.windowHandle());
  EXPECT_TRUE(applicationModal);
  // The last hint stays in the status line after OK.
  EXPECT_EQ(status->text().toStdString(),
            "If you have Net Access and a browser, click here to go to Tavlin System's Web site.");
}

// Only OK closes the box: it has no Cancel button for Esc to press.
TEST_F(FrmAboutTest, EscapeLeavesTheBoxOpen) {
  setup.show();
  bool openAfterEscape = false;
  test::WhenModal<FrmAbout>([&](FrmAbout& box) {
    // Both controls that take the focus get the key, as each could handle Escape in its own way.
    for (QWidget* focus : {static_cast<QWidget*>(box.Command1()), static_cast<QWidget*>(box.Label1(3))}) {
      focus->setFocus();
      QTest::keyClick(focus, Qt::Key_Escape);
    }
    // Lets a close that was only queued take effect before visibility is read.
    QApplication::processEvents();
    openAfterEscape = box.isVisible();
    // Ends the modal run; without it ShowFrmAboutModal would not return.
    box.Command1()->click();
  });
  ShowFrmAboutModal(&setup, status);
  EXPECT_TRUE(openAfterEscape);
}

}  // namespace
}  // namespace orbelune
