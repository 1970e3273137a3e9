#include "platform/help.h"

#include <QApplication>
#include <QEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QTextBrowser>
#include <QUrl>
#include <QWidget>

#include "platform/message_box.h"
#include "platform/screen_saver_window.h"

namespace orbelune {
namespace {

std::vector<std::string> gHelpPlaces;

// F1 anywhere in the program opens the help window.
class HelpKeyFilter : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1 &&
        watched->isWidgetType() &&
        !static_cast<QWidget*>(watched)->window()->property("orbeluneNoHelp").toBool()) {
      // Over a show that needs the password, F1 opens nothing at all.
      if (ScreenSaverRunning()) return true;
      if (!ShowHelp()) MsgBox(MissingHelpMessage(), MB_ICONEXCLAMATION, "Orbelune Help");
      return true;
    }
    return QObject::eventFilter(watched, event);
  }
};

QTextBrowser* HelpWindow() {
  static QTextBrowser* window = nullptr;
  if (!window) {
    window = new QTextBrowser();
    window->setObjectName("orbeluneHelp");
    window->setOpenExternalLinks(true);
    window->resize(560, 480);
  }
  return window;
}

}  // namespace

void RegisterHelpFile(std::vector<std::string> places) {
  gHelpPlaces = std::move(places);
  static HelpKeyFilter* filter = nullptr;
  if (!filter && qApp) {
    filter = new HelpKeyFilter(qApp);
    qApp->installEventFilter(filter);
  }
}

std::string HelpFile() {
  for (const std::string& place : gHelpPlaces)
    if (QFileInfo(QString::fromStdString(place)).isFile()) return place;
  return {};
}

std::string MissingHelpMessage() {
  std::string text = "There is no help file. Orbelune looked for it in:\n";
  for (const std::string& place : gHelpPlaces) text += "\n" + place;
  return text + "\n\nThe manual page tells the same: man orbelune";
}

bool ShowHelp() {
  if (ScreenSaverRunning()) return false;
  const std::string file = HelpFile();
  if (file.empty()) return false;
  QTextBrowser* window = HelpWindow();
  window->setWindowTitle("Orbelune Help");
  window->setSource(QUrl::fromLocalFile(QString::fromStdString(file)),
                    QTextDocument::HtmlResource);
  window->show();
  window->raise();
  window->activateWindow();
  return true;
}

}  // namespace orbelune
