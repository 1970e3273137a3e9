#pragma once
// frmAbout on Linux: the About box as a Qt dialog, built from the shared
// layout, handing its events to AboutHandlers.
#include <QDialog>
#include <array>

#include "about/about_form.h"
#include "about/about_handlers.h"

class QLabel;
class QPushButton;

namespace orbelune {

class FrmAbout : public QDialog, private AboutForm {
  Q_OBJECT

 public:
  // Either may be null; the status line then hears nothing.
  FrmAbout(QWidget* setupDialog, QLabel* statusLine);

  void Load() { handlers_.Load(); }

  QLabel* Label1(int index) const { return label1_.at(static_cast<std::size_t>(index)); }
  QLabel* Image1() const { return image1_; }
  QPushButton* Command1() const { return command1_; }
  bool LinkHighlighted() const { return handlers_.LinkHighlighted(); }

 public slots:
  // The unload handler runs on every way out (OK, the window manager).
  void done(int result) override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // AboutForm.
  HWND Handle() const override;
  HWND SetupDialog() const override;
  void CentreOnScreen() override;
  void SetLabelText(int index, std::string_view text) override;
  void SetLinkLook(const about_layout::LinkLook& look) override;
  void SetStatus(std::string_view text) override;
  void Close() override { accept(); }

  void BuildControls();
  int Label1Index(const QObject* object) const;

  AboutHandlers handlers_{*this};
  QWidget* setupDialog_;
  QLabel* statusLine_;
  QLabel* image1_ = nullptr;
  std::array<QLabel*, 4> label1_{};
  QPushButton* command1_ = nullptr;
};

// Opens the About box modally over the setup dialog and returns when it has
// closed, with the window that was active (the dialog) active again.
void ShowFrmAboutModal(QWidget* setupDialog, QLabel* statusLine);

}  // namespace orbelune
