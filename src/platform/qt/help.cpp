#include "platform/help.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QKeyEvent>
#include <QTextBrowser>
#include <QUrl>
#include <QWidget>

namespace orbelune {
namespace {

std::string gHelpFile;

// F1 anywhere in the program opens the help window.
class HelpKeyFilter : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1 &&
        watched->isWidgetType() &&
        !static_cast<QWidget*>(watched)->window()->property("orbeluneNoHelp").toBool()) {
      ShowHelp();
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

void RegisterHelpFile(const std::string& path) {
  gHelpFile = path;
  static HelpKeyFilter* filter = nullptr;
  if (!filter && qApp) {
    filter = new HelpKeyFilter(qApp);
    qApp->installEventFilter(filter);
  }
}

const std::string& HelpFile() { return gHelpFile; }

bool ShowHelp() {
  if (gHelpFile.empty() || !QFile::exists(QString::fromStdString(gHelpFile))) return false;
  QTextBrowser* window = HelpWindow();
  window->setWindowTitle("Orbelune Help");
  window->setSource(QUrl::fromLocalFile(QString::fromStdString(gHelpFile)),
                    QTextDocument::HtmlResource);
  window->show();
  window->raise();
  window->activateWindow();
  return true;
}

}  // namespace orbelune
