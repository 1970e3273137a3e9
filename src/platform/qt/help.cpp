#include "platform/help.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>

#include "platform/qt/keyboard_return.h"
#include "platform/screen_saver_window.h"

namespace orbelune {
namespace {

// F1 anywhere in the program opens the help window.
class HelpKeyFilter : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1 &&
        watched->isWidgetType() &&
        !static_cast<QWidget*>(watched)->window()->property("orbeluneNoHelp").toBool()) {
      // Over a show that needs the password, F1 opens nothing at all.
      HelpKeyPressed();
      return true;
    }
    return QObject::eventFilter(watched, event);
  }
};

// The help page with a Close button; Esc and Ctrl+W close it as well, so it
// needs no window manager to go away. It belongs to the window it was opened
// from: it stays in front of that window and, when that window is modal (the
// About box, a chooser, a message box), is not held back by its modality, so
// it can be read, scrolled and closed while that window is up. Closing it
// gives the keyboard back to that window.
class HelpWindow : public QDialog {
 public:
  explicit HelpWindow(QWidget* owner) : QDialog(owner), owner_(owner) {
    setObjectName("orbeluneHelp");
    setWindowTitle("Orbelune Help");
    setAttribute(Qt::WA_DeleteOnClose);
    page_ = new QTextBrowser(this);
    page_->setObjectName("orbeluneHelpPage");
    page_->setOpenExternalLinks(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setText("&Close");  // Alt+C
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_W), this, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(page_);
    layout->addWidget(buttons);
    resize(560, 480);
    // Arrows and page keys scroll the page from the start.
    page_->setFocus();
    connect(this, &QDialog::finished, this, [this] { ReturnKeyboardTo(owner_); });
  }

  QWidget* owner() const { return owner_; }
  void Open(const QString& file) {
    page_->setSource(QUrl::fromLocalFile(file), QTextDocument::HtmlResource);
    show();
    raise();
    activateWindow();
  }

 private:
  QPointer<QWidget> owner_;
  QTextBrowser* page_ = nullptr;
};

QPointer<HelpWindow> gHelpWindow;

// The window the user works in: a modal one when one is up, since every
// other window is held back while it is.
QWidget* CurrentWindow() {
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  return QApplication::activeWindow();
}

}  // namespace

void RegisterHelpFile(std::vector<std::string> places) {
  HelpPlaces() = std::move(places);
  static HelpKeyFilter* filter = nullptr;
  if (!filter && qApp) {
    filter = new HelpKeyFilter(qApp);
    qApp->installEventFilter(filter);
  }
}

bool ShowHelp() {
  if (ScreenSaverRunning()) return false;
  const std::string file = HelpFile();
  if (file.empty()) return false;
  QWidget* owner = CurrentWindow();
  if (gHelpWindow && (owner == gHelpWindow || gHelpWindow->owner() == owner)) {
    gHelpWindow->raise();
    gHelpWindow->activateWindow();
    return true;
  }
  // Opened from another window now (say the About box over the dialog it was
  // opened from): a window that belongs to the old one would be held back.
  if (gHelpWindow) {
    gHelpWindow->setAttribute(Qt::WA_DeleteOnClose, false);
    delete gHelpWindow;
  }
  gHelpWindow = new HelpWindow(owner);
  gHelpWindow->Open(QString::fromStdString(file));
  return true;
}

}  // namespace orbelune
