/*
 * Drives the help feature as a user would: a help file is registered, an F1 key press is sent to a
 * plain widget, and the test looks for the help window or the message that replaces it. The
 * registered places outlive a test, so each test registers its own before it does anything with
 * help.
 */
#include "platform/help.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTextBrowser>
#include <QWidget>

#include "support/test_support.h"
#include "support/when_modal.h"

namespace orbelune {
namespace {

// The page of the help window that is open, if one is.
QTextBrowser* OpenHelpWindow() {
  // Visibility counts as well as the name, so a help window that was closed but still exists is
  // not taken for an open one.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == "orbeluneHelp" && w->isVisible())
      return w->findChild<QTextBrowser*>("orbeluneHelpPage");
  return nullptr;
}

TEST(HelpTest, F1InAnyWindowShowsTheRegisteredPage) {
  test::TempDir dir;
  test::WriteFile(dir.file("orbelune.hlp"), "<html><body><h1>Orbelune help page</h1></body></html>");
  RegisterHelpFile({dir.file("orbelune.hlp")});
  QWidget window;
  window.show();
  QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
  // sendEvent delivers the key before it returns, so the help window can be looked up on the next
  // line.
  QApplication::sendEvent(&window, &f1);
  QTextBrowser* help = OpenHelpWindow();
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(help->toPlainText().contains("Orbelune help page"));
  // Left open, this window would be found by the later tests that expect none.
  help->window()->close();
}

TEST(HelpTest, WindowsThatTakeEveryKeyAreLeftAlone) {
  test::TempDir dir;
  test::WriteFile(dir.file("orbelune.hlp"), "<html><body>x</body></html>");
  RegisterHelpFile({dir.file("orbelune.hlp")});
  QWidget show;
  show.setProperty("orbeluneNoHelp", true);
  show.show();
  QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
  QApplication::sendEvent(&show, &f1);
  EXPECT_EQ(OpenHelpWindow(), nullptr);
}

TEST(HelpTest, TheFirstPlaceThatHoldsTheFileWins) {
  test::TempDir dir;
  test::WriteFile(dir.file("second.hlp"), "<html><body>second</body></html>");
  test::WriteFile(dir.file("third.hlp"), "<html><body>third</body></html>");
  // first.hlp is never written, so the search has to pass over it and stop at second.hlp.
  RegisterHelpFile({dir.file("first.hlp"), dir.file("second.hlp"), dir.file("third.hlp")});
  EXPECT_EQ(HelpFile(), dir.file("second.hlp"));
}

TEST(HelpTest, F1WithoutAHelpFileSaysWhereItLooked) {
  RegisterHelpFile({"/nonexistent/orbelune.hlp", "/nonexistent/share/orbelune.hlp"});
  EXPECT_FALSE(ShowHelp());
  QWidget window;
  window.show();
  std::string told;
  // The answer to the box is arranged before F1 is sent, because the text is read straight after
  // sendEvent and the box has to be dealt with inside that call.
  test::WhenModal<QMessageBox>([&](QMessageBox& box) {
    told = box.text().toStdString();
    box.accept();
  });
  QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
  QApplication::sendEvent(&window, &f1);
  EXPECT_EQ(told, MissingHelpMessage());
  EXPECT_NE(told.find("/nonexistent/orbelune.hlp"), std::string::npos);
  EXPECT_NE(told.find("/nonexistent/share/orbelune.hlp"), std::string::npos);
  EXPECT_EQ(OpenHelpWindow(), nullptr);
}

}  // namespace
}  // namespace orbelune
