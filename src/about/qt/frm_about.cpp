/*
 * Builds the About box as a Qt dialog from a layout in twips and passes what the user does to
 * handlers_, which can act on the box through the AboutForm overrides. ShowFrmAboutModal
 * constructs the box, loads it and blocks in exec() until done() has run. The labels' events come
 * through eventFilter, while the bare background and the dialog's own keys come through the event
 * overrides. Neither the setup dialog nor the status line is owned here.
 */
#include "about/qt/frm_about.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>

#include "about/about_texts.h"
#include "about/qt/logo.h"
#include "platform/qt/center_form.h"
#include "platform/qt/keyboard_return.h"
#include "platform/qt/qt_colour.h"

namespace orbelune {
namespace L = about_layout;
namespace {

// Twips of the layout, to pixels of this screen.
struct Twips {
  double perPixel;
  // Adding 0.5 before the cast rounds to the nearest pixel for values from 0 up: 100 twips at 15
  // per pixel are 6.67, then 7.17, so 7.
  int operator()(int twips) const { return static_cast<int>(twips / perPixel + 0.5); }
  // Position and size are rounded apart, so a right edge can be a pixel off its own rounding: at
  // 15 per pixel, left 22 and width 22 give 1 + 1 = 2, where 44 twips alone give 3.
  QRect Rect(const L::TwipRect& r) const {
    return QRect((*this)(r.left), (*this)(r.top), (*this)(r.width), (*this)(r.height));
  }
};

// The layout was drawn for "MS Sans Serif"; where that face is missing, a face
// with its proportions keeps every text inside its label.
QFont SansSerif(double points, bool bold) {
  QFont font;
  font.setFamilies({L::kFace, "Liberation Sans", "Arimo", "Arial"});
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

void Colour(QWidget* widget, QPalette::ColorRole role, COLORREF colour) {
  QPalette palette = widget->palette();
  palette.setColor(role, ToQColor(colour));
  widget->setPalette(palette);
}

QString Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

FrmAbout::FrmAbout(QWidget* setupDialog, QLabel* statusLine)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      setupDialog_(setupDialog),
      statusLine_(statusLine) {
  setObjectName("frmAbout");
  setWindowTitle(kAboutCaption);
  setWindowIcon(QIcon(RenderLogo(QSize(48, 48))));
  setAutoFillBackground(true);
  Colour(this, QPalette::Window, L::kBackground);
  setFont(SansSerif(L::kFormPoints, true));
  // Without tracking, moves arrive only while a button is held; the setting does not pass to
  // children, so each label gets its own.
  setMouseTracking(true);
  BuildControls();
}

void FrmAbout::BuildControls() {
  const Twips tw{TwipsPerPixel(*this)};
  // The window manager adds its own frame around the client area.
  resize(tw(L::kClientWidth), tw(L::kClientHeight));

  image1_ = new QLabel(this);
  image1_->setObjectName("Image1");
  image1_->setGeometry(tw.Rect(L::kImage1));
  image1_->setFrameStyle(QFrame::Box | QFrame::Plain);
  // The frame style is set first because contentsRect() leaves the frame out, and the logo is
  // rendered to fit what remains.
  image1_->setPixmap(RenderLogo(image1_->contentsRect().size()));

  for (int i = 0; i < 4; ++i) {
    const L::LabelLook& look = L::kLabel1[static_cast<std::size_t>(i)];
    auto* label = new QLabel(this);
    label->setObjectName(QString("Label1_%1").arg(i));
    label->setGeometry(tw.Rect(look.place));
    label->setAlignment((look.centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
    label->setWordWrap(true);
    label->setFont(SansSerif(look.points, look.bold));
    label->setMouseTracking(true);
    label->installEventFilter(this);
    // kWindowText stands for the theme's own text colour, so such a label keeps its palette.
    if (look.colour != L::kWindowText) Colour(label, QPalette::WindowText, look.colour);
    label1_[static_cast<std::size_t>(i)] = label;
  }
  // Lets the Window colour that SetLinkLook chooses be painted; a label does not fill its
  // background by default.
  label1_[L::kLink]->setAutoFillBackground(true);
  label1_[L::kLink]->setCursor(Qt::PointingHandCursor);
  label1_[L::kLink]->setFocusPolicy(Qt::StrongFocus);
  label1_[L::kLink]->setAccessibleDescription("Opens the maker's web site in your browser");

  command1_ = new QPushButton(L::kOkCaption, this);
  command1_->setObjectName("Command1");
  command1_->setGeometry(tw.Rect(L::kCommand1));
  command1_->setDefault(true);
  connect(command1_, &QPushButton::clicked, this, [this] { handlers_.OkClick(); });
  setTabOrder(command1_, label1_[L::kLink]);
  command1_->setFocus();
}

HWND FrmAbout::Handle() const { return static_cast<HWND>(winId()); }

HWND FrmAbout::SetupDialog() const {
  return setupDialog_ ? static_cast<HWND>(setupDialog_->window()->winId()) : 0;
}

void FrmAbout::CentreOnScreen() { CenterForm(*this); }

void FrmAbout::SetLabelText(int index, std::string_view text) {
  label1_.at(static_cast<std::size_t>(index))->setText(Text(text));
}

void FrmAbout::SetLinkLook(const L::LinkLook& look) {
  QLabel* link = label1_[L::kLink];
  Colour(link, QPalette::WindowText, look.text);
  Colour(link, QPalette::Window, look.back);
  link->setFrameStyle(look.border ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
}

void FrmAbout::SetStatus(std::string_view text) {
  if (statusLine_) statusLine_->setText(Text(text));
}

// OK's Close() ends here by way of accept(), so Unload runs before the base class hides the box
// and lets exec() return.
void FrmAbout::done(int result) {
  handlers_.Unload();
  QDialog::done(result);
}

void FrmAbout::keyPressEvent(QKeyEvent* event) {
  // The box has no Cancel button: only OK closes it, so Esc does nothing.
  if (event->key() == Qt::Key_Escape) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

void FrmAbout::mouseMoveEvent(QMouseEvent* event) {
  handlers_.PointerOver(AboutSpot::Background);
  QDialog::mouseMoveEvent(event);
}

bool FrmAbout::eventFilter(QObject* watched, QEvent* event) {
  const int index = Label1Index(watched);
  if (index < 0) return QDialog::eventFilter(watched, event);
  if (event->type() == QEvent::MouseMove) {
    handlers_.PointerOver(index == L::kLink ? AboutSpot::Link : AboutSpot::OtherLabel);
    // Taken here, as a move the label ignored would go on to the dialog, and mouseMoveEvent would
    // report Background at once.
    return true;
  }
  if (event->type() == QEvent::MouseButtonRelease) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    // The label that was pressed keeps the mouse until the release, which may therefore lie
    // outside it; dragging off the label cancels the click.
    if (mouse->button() == Qt::LeftButton &&
        label1_[static_cast<std::size_t>(index)]->rect().contains(mouse->position().toPoint()))
      handlers_.Label1Click(index);
    return true;
  }
  if (index == L::kLink && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
      handlers_.Label1Click(index);
      // Kept from the dialog, where Return would press the default button and close the box.
      return true;
    }
  }
  if (index == L::kLink && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
    handlers_.LinkFocus(event->type() == QEvent::FocusIn);
  return QDialog::eventFilter(watched, event);
}

// A label whose slot BuildControls has not filled yet gives -1 too, so eventFilter passes its
// early events on.
int FrmAbout::Label1Index(const QObject* object) const {
  for (int i = 0; i < 4; ++i)
    if (label1_[static_cast<std::size_t>(i)] == object) return i;
  return -1;
}

void ShowFrmAboutModal(QWidget* setupDialog, QLabel* statusLine) {
  // Declared before the box, so it is destroyed after it.
  const KeyboardReturn back;
  FrmAbout box(setupDialog, statusLine);
  box.Load();
  box.exec();
}

}  // namespace orbelune
