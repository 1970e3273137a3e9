// Building the setup dialog's controls at their places.
#include <QApplication>
#include <QCheckBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QValidator>
#include <cmath>

#include "about/qt/logo.h"
#include "settings/settings.h"
#include "setup/qt/sample_box.h"
#include "setup/qt/setup_dialog.h"
#include "setup/qt/setup_font.h"
#include "setup/setup_captions.h"
#include "setup/setup_layout.h"
#include "setup/qt/setup_widgets.h"
#include "setup/single_line_text.h"
#include "startup/center_form.h"

namespace orbelune {
namespace L = setup_layout;
namespace {

// Colours of the layout, as Qt colours (the layout names them 0x00BBGGRR).
const QColor kGrey(0xC0, 0xC0, 0xC0);
const QColor kCyan(0x00, 0xFF, 0xFF);

void SetColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
  QPalette p = widget->palette();
  p.setColor(role, colour);
  widget->setPalette(p);
}

QLineEdit* CyanBox(const char* name, QWidget* parent) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(name);
  SetColour(box, QPalette::Base, kCyan);
  box->setHidden(true);  // shown when the dialog is activated
  return box;
}

// Keeps a box's text on one line, whether typed, pasted or set.
class SingleLineValidator : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int& pos) const override {
    pos = static_cast<int>(Clean(input.left(pos)).size());
    input = Clean(input);
    return Acceptable;
  }

 private:
  static QString Clean(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    const std::string line = SingleLineText(std::string_view(utf8.constData(), utf8.size()));
    return QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()));
  }
};

QLabel* SunkenLine(const char* name, QWidget* parent) {
  auto* line = new QLabel(parent);
  line->setObjectName(name);
  line->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  line->setLineWidth(1);
  return line;
}

}  // namespace

QRect SetupDialog::Pixels(int left, int top, int width, int height) const {
  // Both edges are converted, so that neighbours that touch in twips touch in
  // pixels too.
  auto px = [this](int twips) { return static_cast<int>(std::lround(twips / twipsPerPixel_)); };
  const int x = px(left), y = px(top);
  return {x, y, px(left + width) - x, px(top + height) - y};
}

void SetupDialog::BuildControls() {
  setObjectName("frmSetup");
  setWindowTitle(setup_captions::kDialog);
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setWindowIcon(QIcon(RenderLogo(QSize(48, 48))));
  twipsPerPixel_ = TwipsPerPixel(*this);
  setFixedSize(Pixels(0, 0, L::kDialog.width, L::kDialog.height).size());
  QPalette p = palette();
  p.setColor(QPalette::Window, kGrey);
  p.setColor(QPalette::Button, kGrey);
  // Disabled captions in the classic dark grey, readable on the grey face.
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    p.setColor(QPalette::Disabled, role, QColor(0x80, 0x80, 0x80));
  setPalette(p);
  setAutoFillBackground(true);

  BuildMessageFrame();
  BuildSpeedFrame();
  BuildStarFrame();
  BuildButtons();

  picture1_ = Add<SampleBox>("Picture1", L::kPicture1, settings(), this);

  separator_ = SunkenLine("Label1", this);
  Place(separator_, L::kSeparator);

  statusLine_ = SunkenLine("Label4", this);
  statusLine_->setAutoFillBackground(true);
  SetColour(statusLine_, QPalette::Window, kCyan);
  statusLine_->setIndent(3);
  Place(statusLine_, L::kStatusLine);

  ApplyFonts();
  SetFocusOrder();
}

void SetupDialog::BuildMessageFrame() {
  messageFrame_ = Add<FrameBox>("Frame1_0", L::kMessageFrame, setup_captions::kMessageFrame, this);

  textLabel_ = Add<QLabel>("Label2_1", L::kTextLabel, CaptionOf(SetupControl::Label2_1), messageFrame_);
  textLabel_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

  text3_ = CyanBox("Text3", messageFrame_);
  text3_->setAlignment(Qt::AlignCenter);
  text3_->setValidator(new SingleLineValidator(text3_));
  Place(text3_, L::kText3);

  chkShad_ = Add<QCheckBox>("chkShad", L::kChkShad, CaptionOf(SetupControl::ChkShad), messageFrame_);
  cmdFont_ = Add<QPushButton>("cmdFont", L::kCmdFont, CaptionOf(SetupControl::CmdFont), messageFrame_);
  cmdColor_ = Add<QPushButton>("cmdColor", L::kCmdColor, CaptionOf(SetupControl::CmdColor), messageFrame_);
}

void SetupDialog::BuildSpeedFrame() {
  speedFrame_ = Add<FrameBox>("Frame1_1", L::kSpeedFrame, setup_captions::kSpeedFrame, this);

  // Lightweight controls first, so that the track lies over the line and the
  // ticks and under the thumb and the box.
  ticks_ = Add<TickStrip>("Shape3", L::kTicks, speedFrame_);

  trackLine_ = SunkenLine("Label5", speedFrame_);
  Place(trackLine_, L::kTrackLine);

  track_ = Add<TrackLabel>("Label3", L::kTrack, CaptionOf(SetupControl::Label3), speedFrame_);
  track_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

  thumb_ = Add<ThumbButton>("Command2", L::kThumb, CaptionOf(SetupControl::Command2), speedFrame_);
  thumb_->setAutoDefault(false);
  SetColour(thumb_, QPalette::Button, QApplication::palette().color(QPalette::Base));
  thumbOffset_ = L::kThumb.left - L::kTrack.left;

  text2_ = CyanBox("Text2", speedFrame_);
  Place(text2_, L::kText2);

  speedFrame_->setMnemonicTarget(thumb_);
}

void SetupDialog::BuildStarFrame() {
  starFrame_ = Add<FrameBox>("Frame1_2", L::kStarFrame, setup_captions::kStarFrame, this);

  chkStarfield_ = Add<QCheckBox>("ChkStarfield", L::kChkStarfield, CaptionOf(SetupControl::ChkStarfield),
                                         starFrame_);

  chkStarColor_ = Add<QCheckBox>("ChkStarColor", L::kChkStarColor, CaptionOf(SetupControl::ChkStarColor),
                                         starFrame_);

  picsLabel_ = Add<QLabel>("Label2_0", L::kPicsLabel, CaptionOf(SetupControl::Label2_0), starFrame_);

  text1_ = CyanBox("Text1", starFrame_);
  Place(text1_, L::kText1);
  auto* bar1 = Add<UpwardScrollBar>("VScroll1", L::kVScroll1, kNumPicsRule.lowest,
                                    kNumPicsRule.highest, 5, starFrame_);

  ratioLabel_ = Add<QLabel>("Label2_2", L::kRatioLabel, CaptionOf(SetupControl::Label2_2), starFrame_);

  text4_ = CyanBox("Text4", starFrame_);
  Place(text4_, L::kText4);
  auto* bar2 = Add<UpwardScrollBar>("VScroll2", L::kVScroll2, kStarRatioRule.lowest,
                                    kStarRatioRule.highest, 5, starFrame_);

  // The labels size themselves to their captions; the bars lie over their boxes.
  picsLabel_->adjustSize();
  ratioLabel_->adjustSize();
  bar1->raise();
  bar2->raise();

  pics_ = {&kNumPicsRule, text1_, bar1, &Settings::NumPics, {}};
  ratio_ = {&kStarRatioRule, text4_, bar2, &Settings::NumStars, {}};
}

void SetupDialog::BuildButtons() {
  const struct {
    const char* caption;
    const char* name;
    L::TwipRect place;
  } buttons[4] = {{CaptionOf(SetupControl::CommandOk), "Command1_0", L::kOk},
                  {CaptionOf(SetupControl::CommandCancel), "Command1_1", L::kCancel},
                  {CaptionOf(SetupControl::CommandPreview), "Command1_2", L::kPreview},
                  {CaptionOf(SetupControl::CommandAbout), "Command1_3", L::kAbout}};
  for (int i = 0; i < 4; ++i) {
    command1_[i] = Add<QPushButton>(buttons[i].name, buttons[i].place, buttons[i].caption, this);
  }
  command1_[kOk]->setDefault(true);
}

void SetupDialog::ApplyFonts() {
  // The room each caption has is what the style leaves inside its control.
  const QStyle* s = style();
  auto contents = [s](QAbstractButton* b, QStyle::SubElement element) {
    QStyleOptionButton option;
    option.initFrom(b);
    option.text = b->text();
    return s->subElementRect(element, &option, b).width();
  };
  const int boxRoom = 2 * s->pixelMetric(QStyle::PM_DefaultFrameWidth) + 4;
  std::vector<CaptionRoom> rooms;
  for (QCheckBox* c : {chkShad_, chkStarfield_, chkStarColor_})
    rooms.push_back({c->text(), contents(c, QStyle::SE_CheckBoxContents) - 2});
  for (QPushButton* b :
       {cmdFont_, cmdColor_, command1_[0], command1_[1], command1_[2], command1_[3]})
    rooms.push_back({b->text(), contents(b, QStyle::SE_PushButtonContents) - 2});
  rooms.push_back({textLabel_->text(), textLabel_->width()});
  rooms.push_back({track_->text(), track_->width()});
  rooms.push_back({"100", text2_->width() - boxRoom});
  // The number boxes show their text left of the scroll bars that lie over them.
  rooms.push_back({"99", pics_.bar->x() - text1_->x() - boxRoom, true});
  rooms.push_back({"10", ratio_.bar->x() - text4_->x() - boxRoom, true});
  for (FrameBox* f : {messageFrame_, speedFrame_, starFrame_})
    rooms.push_back({f->title(), f->width() - 16, true});
  const QFont normal = FittingFont("MS Sans Serif", 8.25, rooms);
  QFont bold = normal;
  bold.setBold(true);

  setFont(normal);
  for (FrameBox* f : {messageFrame_, speedFrame_, starFrame_}) f->setFont(bold);
  for (QWidget* w : findChildren<QWidget*>()) {
    if (dynamic_cast<FrameBox*>(w)) continue;
    w->setFont(normal);
  }
  text1_->setFont(bold);
  text4_->setFont(bold);
  QFont thumbFont = normal;
  thumbFont.setPointSizeF(normal.pointSizeF() * 12.0 / 8.25);
  thumb_->setFont(thumbFont);
  picsLabel_->adjustSize();
  ratioLabel_->adjustSize();
}

QWidget* SetupDialog::WidgetOf(SetupControl control) const {
  switch (control) {
    case SetupControl::Picture1: return picture1_;
    case SetupControl::Label2_0: return picsLabel_;
    case SetupControl::Label2_1: return textLabel_;
    case SetupControl::Label2_2: return ratioLabel_;
    case SetupControl::Text1: return text1_;
    case SetupControl::Text2: return text2_;
    case SetupControl::Text3: return text3_;
    case SetupControl::Text4: return text4_;
    case SetupControl::ChkShad: return chkShad_;
    case SetupControl::CmdFont: return cmdFont_;
    case SetupControl::CmdColor: return cmdColor_;
    case SetupControl::ChkStarfield: return chkStarfield_;
    case SetupControl::ChkStarColor: return chkStarColor_;
    case SetupControl::CommandOk: return command1_[kOk];
    case SetupControl::CommandCancel: return command1_[kCancel];
    case SetupControl::CommandPreview: return command1_[kPreview];
    case SetupControl::CommandAbout: return command1_[kAbout];
    case SetupControl::Command2: return thumb_;
    case SetupControl::Label3: return track_;
    case SetupControl::VScroll1: return pics_.bar;
    case SetupControl::VScroll2: return ratio_.bar;
  }
  return nullptr;
}

void SetupDialog::SetFocusOrder() {
  std::vector<QWidget*> order;
  for (SetupControl control : kFocusOrder) order.push_back(WidgetOf(control));
  for (QWidget* w : order) w->setFocusPolicy(Qt::StrongFocus);
  for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
  for (QWidget* w : {static_cast<QWidget*>(picture1_), static_cast<QWidget*>(track_),
                     static_cast<QWidget*>(statusLine_)})
    w->setFocusPolicy(Qt::NoFocus);
}

}  // namespace orbelune
