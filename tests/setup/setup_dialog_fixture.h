#pragma once
// A setup dialog loaded from the defaults, shown and active on Qt's offscreen
// platform, with its settings file in a temporary folder; message boxes and
// other modal dialogs that it opens are answered and remembered.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <memory>
#include <string>
#include <vector>

#include "process/program.h"
#include "settings/settings_file.h"
#include "setup/qt/setup_dialog.h"
#include "support/test_support.h"

namespace orbelune::test {

class MessageBoxes {
 public:
  struct Seen {
    QString caption, text;
  };
  MessageBoxes() {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      QWidget* modal = QApplication::activeModalWidget();
      if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        seen_.push_back({box->windowTitle(), box->text()});
        box->accept();
      } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
        otherDialogs_.push_back(dialog->objectName());
        dialog->reject();
      }
    });
    timer_.start();
  }
  const std::vector<Seen>& seen() const { return seen_; }
  // Other modal dialogs, closed with Esc, by object name.
  const std::vector<QString>& otherDialogs() const { return otherDialogs_; }

 private:
  QTimer timer_;
  std::vector<Seen> seen_;
  std::vector<QString> otherDialogs_;
};

class SetupDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TheProgram().settings = Settings{};
    LoadSettings(TheProgram().settings, dir.file("none.ini"));  // the defaults
    TheProgram().SettingsPath = dir.file("orbelune.ini");
    TheProgram().AboutFromSetup = false;
  }

  Settings& settings() { return TheProgram().settings; }

  // Loads and shows the dialog and waits until it is active.
  SetupDialog& Open() {
    dialog = std::make_unique<SetupDialog>();
    dialog->Load();
    dialog->show();
    EXPECT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    QApplication::processEvents();
    return *dialog;
  }

  template <class T>
  T* Child(const char* name) {
    T* child = dialog->findChild<T*>(name);
    EXPECT_NE(child, nullptr) << name;
    return child;
  }

  // Gives a box the focus and types `text` over its content.
  QLineEdit* Type(const char* box, const char* text) {
    auto* edit = Child<QLineEdit>(box);
    edit->setFocus();
    edit->selectAll();
    if (*text)
      QTest::keyClicks(edit, text);
    else
      QTest::keyClick(edit, Qt::Key_Delete);
    return edit;
  }

  // Lets queued work (a rejection waiting for its message box) run.
  static void Settle() { QTest::qWait(80); }

  TempDir dir;
  MessageBoxes boxes;
  std::unique_ptr<SetupDialog> dialog;
};

}  // namespace orbelune::test
