#include "about/qt/frm_about.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include "about/about_texts.h"
#include "about/qt/logo.h"
#include "core/error_trap.h"
#include "platform/qt/keyboard_return.h"
#include "platform/qt/qt_colour.h"
#include "platform/shell.h"
#include "platform/qt/center_form.h"
#include "process/program.h"

namespace orbelune {
namespace {

inline constexpr int kLink = 3;
inline constexpr COLORREF kFormGrey = 0x00C0C0C0;
inline constexpr COLORREF kLinkHoverBack = 0x00FFFFC0;
inline constexpr COLORREF kBlue = 0x00FF0000;

// Twips of the layout, to pixels of this screen.
struct Twips {
  double perPixel;
  int operator()(int twips) const { return static_cast<int>(twips / perPixel + 0.5); }
  QRect Rect(int left, int top, int width, int height) const {
    return QRect((*this)(left), (*this)(top), (*this)(width), (*this)(height));
  }
};

// The layout was drawn for "MS Sans Serif"; where that face is missing, a face
// with its proportions keeps every text inside its label.
QFont SansSerif(double points, bool bold) {
  QFont font;
  font.setFamilies({"MS Sans Serif", "Liberation Sans", "Arimo", "Arial"});
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

void Colour(QWidget* widget, QPalette::ColorRole role, COLORREF colour) {
  QPalette palette = widget->palette();
  palette.setColor(role, ToQColor(colour));
  widget->setPalette(palette);
}

QLabel* MakeLabel(QWidget* parent, const QRect& place, Qt::Alignment align, const QFont& font) {
  auto* label = new QLabel(parent);
  label->setGeometry(place);
  label->setAlignment(align | Qt::AlignTop);
  label->setWordWrap(true);
  label->setFont(font);
  label->setMouseTracking(true);
  return label;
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
  Colour(this, QPalette::Window, kFormGrey);
  setFont(SansSerif(8.25, true));
  setMouseTracking(true);
  BuildControls();
}

void FrmAbout::BuildControls() {
  const Twips tw{TwipsPerPixel(*this)};
  // The outer size less the frame and caption the layout was drawn with; the
  // window manager adds its own around it.
  resize(tw(5265 - 96), tw(2355 - 324));

  image1_ = new QLabel(this);
  image1_->setObjectName("Image1");
  image1_->setGeometry(tw.Rect(90, 90, 2925, 1215));
  image1_->setFrameStyle(QFrame::Box | QFrame::Plain);
  image1_->setPixmap(RenderLogo(image1_->contentsRect().size()));

  label1_[2] =
      MakeLabel(this, tw.Rect(3060, 60, 2115, 1155), Qt::AlignLeft, SansSerif(8.25, false));
  label1_[0] = MakeLabel(this, tw.Rect(3240, 960, 1905, 600), Qt::AlignLeft, font());
  Colour(label1_[0], QPalette::WindowText, kBlue);
  label1_[1] =
      MakeLabel(this, tw.Rect(150, 1320, 2745, 300), Qt::AlignHCenter, SansSerif(9.75, true));
  label1_[kLink] =
      MakeLabel(this, tw.Rect(300, 1650, 2460, 300), Qt::AlignHCenter, SansSerif(9.75, true));
  QLabel* link = label1_[kLink];
  link->setAutoFillBackground(true);
  link->setFocusPolicy(Qt::StrongFocus);
  link->setCursor(Qt::PointingHandCursor);
  link->setAccessibleDescription("Opens the maker's web site in your browser");
  SetLinkLook(false);
  for (int i = 0; i < 4; ++i) {
    label1_[i]->setObjectName(QString("Label1_%1").arg(i));
    label1_[i]->installEventFilter(this);
  }

  command1_ = new QPushButton("&OK", this);
  command1_->setObjectName("Command1");
  command1_->setGeometry(tw.Rect(3360, 1680, 1545, 315));
  command1_->setDefault(true);
  connect(command1_, &QPushButton::clicked, this, &QDialog::accept);
  setTabOrder(command1_, link);
  command1_->setFocus();
}

void FrmAbout::Load() {
  const ErrorTrap statement = ErrorTrap::Silent();
  statement([&] { CenterForm(*this); });
  statement([&] { label1_[1]->setText(kMakerEmail); });
  statement([&] { label1_[kLink]->setText(kMakerWebAddress); });
  statement([&] { label1_[2]->setText(kProductLine); });
  statement([&] { label1_[0]->setText(kMakerAddress); });
  statement([&] {
    if (TheProgram().AboutFromSetup && setupDialog_) {
      previousOwner_ = SetWindowWord(static_cast<HWND>(winId()), GWW_HWNDPARENT,
                                     static_cast<HWND>(setupDialog_->window()->winId()));
    }
  });
}

void FrmAbout::done(int result) {
  if (TheProgram().AboutFromSetup) {
    SetWindowWord(static_cast<HWND>(winId()), GWW_HWNDPARENT, previousOwner_);
  }
  QDialog::done(result);
}

void FrmAbout::mouseMoveEvent(QMouseEvent* event) {
  PointerOver(AboutSpot::Background);
  QDialog::mouseMoveEvent(event);
}

bool FrmAbout::eventFilter(QObject* watched, QEvent* event) {
  const int index = Label1Index(watched);
  if (index < 0) return QDialog::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::MouseMove:
      PointerOver(index == kLink ? AboutSpot::Link : AboutSpot::OtherLabel);
      return true;
    case QEvent::MouseButtonRelease: {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() == Qt::LeftButton &&
          label1_[index]->rect().contains(mouse->position().toPoint()))
        Label1Click(index);
      return true;
    }
    case QEvent::KeyPress: {
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key != Qt::Key_Space && key != Qt::Key_Return && key != Qt::Key_Enter) break;
      Label1Click(index);
      return true;
    }
    case QEvent::FocusIn:
    case QEvent::FocusOut:
      SetLinkLook(event->type() == QEvent::FocusIn);
      break;
    default:
      break;
  }
  return QDialog::eventFilter(watched, event);
}

int FrmAbout::Label1Index(const QObject* object) const {
  for (int i = 0; i < 4; ++i) {
    if (label1_[i] == object) return i;
  }
  return -1;
}

void FrmAbout::PointerOver(AboutSpot spot) {
  if (!TheProgram().AboutFromSetup) return;
  const AboutHint hint = HintFor(spot);
  if (statusLine_)
    statusLine_->setText(
        QString::fromUtf8(hint.status.data(), static_cast<qsizetype>(hint.status.size())));
  SetLinkLook(hint.linkHighlighted);
}

void FrmAbout::SetLinkLook(bool highlighted) {
  QLabel* link = label1_[kLink];
  linkHighlighted_ = highlighted;
  Colour(link, QPalette::WindowText, highlighted ? kBlue : 0x00000000);
  Colour(link, QPalette::Window, highlighted ? kLinkHoverBack : kFormGrey);
  link->setFrameStyle(highlighted ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
}

void FrmAbout::Label1Click(int index) {
  if (index != kLink) return;
  ErrorTrap::Silent()(
      [] { ShellExecuteA(GetDesktopWindow(), "open", kMakerWebPage, "", "", SW_SHOWNORMAL); });
}

void ShowFrmAboutModal(QWidget* setupDialog, QLabel* statusLine) {
  const KeyboardReturn back;
  FrmAbout box(setupDialog, statusLine);
  box.Load();
  box.exec();
}

}  // namespace orbelune
