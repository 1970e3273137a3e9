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
#include "platform/qt/center_form.h"
#include "process/program.h"
#include "settings/settings.h"
#include "setup/number_field.h"
#include "setup/qt/sample_box.h"
#include "setup/qt/setup_dialog.h"
#include "setup/qt/setup_font.h"
#include "setup/qt/setup_widgets.h"
#include "setup/setup_captions.h"
#include "setup/setup_layout.h"
#include "setup/single_line_text.h"

namespace orbelune {
namespace L = setup_layout;
namespace {

// Colours of the layout, as Qt colours (the layout names them 0x00BBGGRR).
const QColor kGrey(0xC0, 0xC0, 0xC0);
// In the layout's byte order this is 0x00FFFF00: blue and green full, red zero.
const QColor kCyan(0x00, 0xFF, 0xFF);

// Changes one role in a copy of the widget's palette and sets the copy back. No colour group is
// named, so the colour holds for the active, inactive and disabled states alike.
void SetColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
  QPalette p = widget->palette();
  p.setColor(role, colour);
  widget->setPalette(p);
}

// A box hidden explicitly stays hidden when its parent is shown, so showing the dialog is not
// enough: each of these boxes needs its own call to appear.
void MakeCyanBox(QLineEdit* box) {
  SetColour(box, QPalette::Base, kCyan);
  box->setHidden(true);  // shown when the dialog is activated
}

// Keeps a box's text on one line, whether typed, pasted or set.
class SingleLineValidator : public QValidator {
 public:
  using QValidator::QValidator;
  // Repairs the text instead of refusing it, so the answer is Acceptable for every input.
  State validate(QString& input, int& pos) const override {
    // The cursor is worked out first, while input still holds the uncleaned text. Only the part
    // before it counts: if cleaning drops one of five characters there, pos goes from 5 to 4.
    pos = static_cast<int>(Clean(input.left(pos)).size());
    input = Clean(input);
    return Acceptable;
  }

 private:
  // SingleLineText works on bytes, so the text goes through UTF-8 and back. The view points into
  // utf8, which must therefore live until the call returns, and lengths are passed along so that
  // nothing depends on a closing zero.
  static QString Clean(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    const std::string line = SingleLineText(std::string_view(utf8.constData(), utf8.size()));
    return QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()));
  }
};

}  // namespace

QRect SetupDialog::Pixels(const L::TwipRect& r) const {
  // Both edges are converted, so that neighbours that touch in twips touch in
  // pixels too.
  auto px = [this](int twips) { return static_cast<int>(std::lround(twips / twipsPerPixel_)); };
  // At 15 twips per pixel, left 100 and width 100 give x = 7 and a right edge of 13, so 6 pixels.
  // A neighbour at 200 starts at 13 as well; a width rounded by itself would be 7 and overlap it.
  const int x = px(r.left), y = px(r.top);
  return {x, y, px(r.left + r.width) - x, px(r.top + r.height) - y};
}

// The order matters: the scale comes before the first place is converted, and fonts and focus
// order come after all controls exist, because both look them up through WidgetOf.
void SetupDialog::BuildControls() {
  setObjectName("frmSetup");
  setWindowTitle(setup_captions::kDialog);
  // CustomizeWindowHint switches off the default title bar hints, so the title and the close
  // button have to be asked for by name.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setWindowIcon(QIcon(RenderLogo(QSize(48, 48))));
  // Pixels divides by this value, so a later assignment would leave the controls already placed at
  // the old scale.
  twipsPerPixel_ = TwipsPerPixel(*this);
  setFixedSize(Pixels(L::kDialog).size());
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

  picture1_ = Add<SampleBox>(SetupControl::Picture1, L::kPicture1, TheProgram().settings, this);
  Add<QLabel>(SetupControl::Label1, L::kSeparator, this)->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  statusLine_ = Add<QLabel>(SetupControl::Label4, L::kStatusLine, this);
  statusLine_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  // A label does not fill its background by itself; without this the cyan set below would not
  // show.
  statusLine_->setAutoFillBackground(true);
  SetColour(statusLine_, QPalette::Window, kCyan);
  statusLine_->setIndent(3);

  ApplyFonts();
  SetFocusOrder();
}

void SetupDialog::BuildMessageFrame() {
  auto* frame = Add<FrameBox>(SetupControl::Frame1_0, L::kMessageFrame, setup_captions::kMessageFrame, this);
  // Controls inside a frame are placed relative to the frame's top left corner, not the dialog's.
  auto* label = Add<QLabel>(SetupControl::Label2_1, L::kTextLabel, CaptionOf(SetupControl::Label2_1), frame);
  label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  auto* text3 = Add<QLineEdit>(SetupControl::Text3, L::kText3, frame);
  MakeCyanBox(text3);
  text3->setAlignment(Qt::AlignCenter);
  // A line edit does not own its validator; with the box as its parent it is deleted together with
  // the box.
  text3->setValidator(new SingleLineValidator(text3));
  for (SetupControl c : {SetupControl::CmdFont, SetupControl::CmdColor})
    Add<QPushButton>(c, c == SetupControl::CmdFont ? L::kCmdFont : L::kCmdColor, CaptionOf(c), frame);
  Add<QCheckBox>(SetupControl::ChkShad, L::kChkShad, CaptionOf(SetupControl::ChkShad), frame);
}

void SetupDialog::BuildSpeedFrame() {
  speedFrame_ = Add<FrameBox>(SetupControl::Frame1_1, L::kSpeedFrame, setup_captions::kSpeedFrame, this);
  // Lightweight controls first, so that the track lies over the line and the
  // ticks and under the thumb and the box.
  Add<TickStrip>(SetupControl::Shape3, L::kTicks, speedFrame_);
  Add<QLabel>(SetupControl::Label5, L::kTrackLine, speedFrame_)->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  track_ = Add<TrackLabel>(SetupControl::Label3, L::kTrack, CaptionOf(SetupControl::Label3), speedFrame_);
  track_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  thumb_ = Add<ThumbButton>(SetupControl::Command2, L::kThumb, CaptionOf(SetupControl::Command2), speedFrame_);
  // Push buttons in a dialog are auto-default, so the focused thumb would take the default role
  // from the OK button.
  thumb_->setAutoDefault(false);
  // The colour comes from the application's palette, because the dialog's own button colour has
  // been set to grey.
  SetColour(thumb_, QPalette::Button, QApplication::palette().color(QPalette::Base));
  MakeCyanBox(Add<QLineEdit>(SetupControl::Text2, L::kText2, speedFrame_));
}

void SetupDialog::BuildStarFrame() {
  auto* frame = Add<FrameBox>(SetupControl::Frame1_2, L::kStarFrame, setup_captions::kStarFrame, this);
  for (SetupControl c : {SetupControl::ChkStarfield, SetupControl::ChkStarColor})
    Add<QCheckBox>(c, c == SetupControl::ChkStarfield ? L::kChkStarfield : L::kChkStarColor,
                   CaptionOf(c), frame);
  // One row per number field. The rule gives the bar its limits, so the range of a field is
  // changed there and not here.
  const struct {
    SetupControl label, box, bar;
    L::TwipRect labelPlace, boxPlace, barPlace;
    const NumberFieldRule& rule;
  } fields[] = {{SetupControl::Label2_0, SetupControl::Text1, SetupControl::VScroll1, L::kPicsLabel,
                 L::kText1, L::kVScroll1, kNumPicsRule},
                {SetupControl::Label2_2, SetupControl::Text4, SetupControl::VScroll2,
                 L::kRatioLabel, L::kText4, L::kVScroll2, kStarRatioRule}};
  for (const auto& f : fields) {
    // The labels size themselves to their captions; the bars lie over their boxes.
    Add<QLabel>(f.label, f.labelPlace, CaptionOf(f.label), frame)->adjustSize();
    MakeCyanBox(Add<QLineEdit>(f.box, f.boxPlace, frame));
    // The 5 is the number the bar starts on. The bar is raised because it shares its box's area
    // and must stay visible and clickable above it.
    Add<UpwardScrollBar>(f.bar, f.barPlace, f.rule.lowest, f.rule.highest, 5, frame)->raise();
  }
}

void SetupDialog::BuildButtons() {
  for (SetupControl c : {SetupControl::CommandOk, SetupControl::CommandCancel,
                         SetupControl::CommandPreview, SetupControl::CommandAbout}) {
    // The last branch catches everything else: a button added to the list without a branch of its
    // own would land on the About button's place.
    const L::TwipRect place = c == SetupControl::CommandOk       ? L::kOk
                              : c == SetupControl::CommandCancel ? L::kCancel
                              : c == SetupControl::CommandPreview ? L::kPreview
                                                                  : L::kAbout;
    Add<QPushButton>(c, place, CaptionOf(c), this);
  }
  static_cast<QPushButton*>(WidgetOf(SetupControl::CommandOk))->setDefault(true);
}

// Collects each measured text with the pixels it may use, asks FittingFont for one font that suits
// them all, and then hands out that font, its bold form and a larger one for the thumb. The widths
// are read from the controls, so they must already have their places.
void SetupDialog::ApplyFonts() {
  // The room each caption has is what the style leaves inside its control.
  const QStyle* s = style();
  auto contents = [s](QAbstractButton* b, QStyle::SubElement element) {
    QStyleOptionButton option;
    option.initFrom(b);
    option.text = b->text();
    return s->subElementRect(element, &option, b).width();
  };
  auto widget = [this](SetupControl c) { return WidgetOf(c); };
  auto label = [this](SetupControl c) { return static_cast<QLabel*>(WidgetOf(c)); };
  // Both side borders and 4 pixels of inner margin are lost to the text: with a frame width of 2,
  // that is 8 pixels.
  const int boxRoom = 2 * s->pixelMetric(QStyle::PM_DefaultFrameWidth) + 4;
  std::vector<CaptionRoom> rooms;
  // The cast yields null for other kinds of control and for an empty entry, which are then passed
  // over. The thumb is left out because its font is scaled separately below.
  for (SetupControl c : AllSetupControls()) {
    if (auto* check = qobject_cast<QCheckBox*>(widget(c)))
      rooms.push_back({check->text(), contents(check, QStyle::SE_CheckBoxContents) - 2});
    else if (auto* button = qobject_cast<QPushButton*>(widget(c)); button && c != SetupControl::Command2)
      rooms.push_back({button->text(), contents(button, QStyle::SE_PushButtonContents) - 2});
  }
  for (SetupControl c : {SetupControl::Label2_1, SetupControl::Label3})
    rooms.push_back({label(c)->text(), label(c)->width()});
  // The number boxes are still empty here, so sample numbers are measured in place of their text.
  rooms.push_back({"100", widget(SetupControl::Text2)->width() - boxRoom});
  // The number boxes show their text left of the scroll bars that lie over them.
  rooms.push_back({"99", widget(SetupControl::VScroll1)->x() - widget(SetupControl::Text1)->x() - boxRoom, true});
  // Box and bar have the same parent, so their x values can be subtracted directly. The true asks
  // for the bold width, as these boxes get the bold font.
  rooms.push_back({"10", widget(SetupControl::VScroll2)->x() - widget(SetupControl::Text4)->x() - boxRoom, true});
  const SetupControl frames[] = {SetupControl::Frame1_0, SetupControl::Frame1_1, SetupControl::Frame1_2};
  for (SetupControl f : frames)
    rooms.push_back({static_cast<FrameBox*>(widget(f))->title(), widget(f)->width() - 16, true});
  // Sizes are tried from 8.25 downwards in steps of 0.25. If no face fits even at 6 points, the
  // requested face comes back at 6, so there is a usable font in every case.
  const QFont normal = FittingFont("MS Sans Serif", 8.25, rooms);
  QFont bold = normal;
  bold.setBold(true);

  setFont(normal);
  // Each child gets a font with its weight stated, so the bold font that the frames receive next
  // does not spread to the controls inside them.
  for (QWidget* w : findChildren<QWidget*>())
    if (!dynamic_cast<FrameBox*>(w)) w->setFont(normal);
  for (SetupControl c : {SetupControl::Frame1_0, SetupControl::Frame1_1, SetupControl::Frame1_2,
                         SetupControl::Text1, SetupControl::Text4})
    widget(c)->setFont(bold);
  QFont thumbFont = normal;
  // Keeps the thumb in proportion to the chosen size: 8.25 points give 12, and 7.5 give about
  // 10.9.
  thumbFont.setPointSizeF(normal.pointSizeF() * 12.0 / 8.25);
  thumb_->setFont(thumbFont);
  // These two were sized to their captions under the earlier font, so they are measured again.
  label(SetupControl::Label2_0)->adjustSize();
  label(SetupControl::Label2_2)->adjustSize();
}

void SetupDialog::SetFocusOrder() {
  std::vector<QWidget*> order;
  for (SetupControl control : kFocusOrder) order.push_back(WidgetOf(control));
  for (QWidget* w : order) w->setFocusPolicy(Qt::StrongFocus);
  // Links neighbours pair by pair from the front: A, B, C becomes A to B, then B to C. The pairs
  // must be set in this order for the chain to hold.
  for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
  for (SetupControl c : {SetupControl::Picture1, SetupControl::Label3, SetupControl::Label4})
    WidgetOf(c)->setFocusPolicy(Qt::NoFocus);
}

}  // namespace orbelune
