#pragma once
// The About box: the logo, the maker's addresses and a link to the maker's web
// page. Opened from the setup dialog it is owned by it, and the pointer over
// it writes hints into the dialog's status line.
#include <QDialog>
#include <array>

#include "about/about_hints.h"
#include "platform/user.h"

class QLabel;
class QPushButton;

namespace orbelune {

class FrmAbout : public QDialog {
  Q_OBJECT

 public:
  // Either may be null; the status line then hears nothing.
  FrmAbout(QWidget* setupDialog, QLabel* statusLine);

  // The load handler: centres the box, writes the texts and, when opened
  // from the setup dialog, makes the dialog its owner.
  void Load();

  QLabel* Label1(int index) const { return label1_.at(static_cast<std::size_t>(index)); }
  QLabel* Image1() const { return image1_; }
  QPushButton* Command1() const { return command1_; }
  bool LinkHighlighted() const { return linkHighlighted_; }

 public slots:
  // The unload handler runs on every way out (OK, Esc, the window manager).
  void done(int result) override;

 protected:
  void mouseMoveEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();
  int Label1Index(const QObject* object) const;
  void PointerOver(AboutSpot spot);
  void SetLinkLook(bool highlighted);
  void Label1Click(int index);

  QWidget* setupDialog_;
  QLabel* statusLine_;
  HWND previousOwner_ = 0;
  QLabel* image1_ = nullptr;
  std::array<QLabel*, 4> label1_{};
  QPushButton* command1_ = nullptr;
  bool linkHighlighted_ = false;
};

// Opens the About box modally over the setup dialog and returns when it has
// closed, with the window that was active (the dialog) active again.
void ShowFrmAboutModal(QWidget* setupDialog, QLabel* statusLine);

}  // namespace orbelune
