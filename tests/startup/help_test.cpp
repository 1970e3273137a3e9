#include "platform/help.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTextBrowser>
#include <QWidget>

#include "support/test_support.h"

namespace orbelune {
namespace {

QTextBrowser* OpenHelpWindow() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == "orbeluneHelp" && w->isVisible()) return qobject_cast<QTextBrowser*>(w);
  return nullptr;
}

TEST(HelpTest, F1InAnyWindowShowsTheRegisteredPage) {
  test::TempDir dir;
  test::WriteFile(dir.file("orbelune.hlp"), "<html><body><h1>Orbelune help page</h1></body></html>");
  RegisterHelpFile(dir.file("orbelune.hlp"));
  QWidget window;
  window.show();
  QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
  QApplication::sendEvent(&window, &f1);
  QTextBrowser* help = OpenHelpWindow();
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(help->toPlainText().contains("Orbelune help page"));
  help->hide();
}

TEST(HelpTest, WindowsThatTakeEveryKeyAreLeftAlone) {
  test::TempDir dir;
  test::WriteFile(dir.file("orbelune.hlp"), "<html><body>x</body></html>");
  RegisterHelpFile(dir.file("orbelune.hlp"));
  QWidget show;
  show.setProperty("orbeluneNoHelp", true);
  show.show();
  QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
  QApplication::sendEvent(&show, &f1);
  EXPECT_EQ(OpenHelpWindow(), nullptr);
}

TEST(HelpTest, AMissingFileOpensNothing) {
  RegisterHelpFile("/nonexistent/orbelune.hlp");
  EXPECT_FALSE(ShowHelp());
}

}  // namespace
}  // namespace orbelune
