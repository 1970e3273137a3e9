#include "platform/comdlg.h"

#include <QApplication>
#include <QColorDialog>
#include <QFontDialog>
#include <QFontInfo>
#include <algorithm>

#include "core/runtime_error.h"
#include "platform/qt/keyboard_return.h"
#include "platform/qt/qt_colour.h"

namespace orbelune {
namespace {

// The choosers are modal over whatever the user works in now.
QWidget* ModalParent() {
  QWidget* modal = QApplication::activeModalWidget();
  return modal ? modal : QApplication::activeWindow();
}

// Shows a chooser until it closes; true when it was accepted. The window the
// user came from has the keyboard again afterwards.
bool RunModal(QDialog& dialog) {
  const KeyboardReturn back;
  return dialog.exec() == QDialog::Accepted;
}

// The sizes the font chooser may hand back: Min..Max with CF_LIMITSIZE,
// anything otherwise.
struct SizeLimit {
  bool on = false;
  double min = 0, max = 0;
  double operator()(double points) const { return on ? std::clamp(points, min, max) : points; }
};

SizeLimit LimitFor(std::int32_t flags, std::int32_t min, std::int32_t max) {
  if (!(flags & CF_LIMITSIZE) || min <= 0 || max < min) return {};
  return {true, static_cast<double>(min), static_cast<double>(max)};
}

// Keeps the chooser's size inside the limit: a size typed or picked outside it
// springs back to the nearest allowed one, so the user sees what will be kept.
void HoldSizeInside(QFontDialog& dialog, const SizeLimit& limit) {
  if (!limit.on) return;
  QObject::connect(
      &dialog, &QFontDialog::currentFontChanged, &dialog,
      [&dialog, limit](const QFont& font) {
        if (font.pointSizeF() == limit(font.pointSizeF())) return;
        QFont held = font;
        held.setPointSizeF(limit(font.pointSizeF()));
        dialog.setCurrentFont(held);
      },
      Qt::QueuedConnection);
}

}  // namespace

bool CommonDialog::RunFontChooser() {
  const SizeLimit limit = LimitFor(flags_, min_, max_);
  QFontDialog dialog(ModalParent());
  dialog.setObjectName("orbeluneFontChooser");
  dialog.setOption(QFontDialog::DontUseNativeDialog);
  if (flags_ & CF_SCALABLEONLY) dialog.setOption(QFontDialog::ScalableFonts);
  QFont initial;
  if (!fontName_.empty()) initial.setFamily(QString::fromStdString(fontName_));
  initial.setBold(fontBold_);
  initial.setItalic(fontItalic_);
  initial.setPointSizeF(limit(fontSize_));
  // The chooser lists installed families; a name that fontconfig substitutes
  // ("Arial") is shown as the family that stands in for it.
  const QString shownFamily = QFontInfo(initial).family();
  initial.setFamily(shownFamily);
  dialog.setCurrentFont(initial);
  HoldSizeInside(dialog, limit);
  if (!RunModal(dialog)) return false;
  const QFont chosen = dialog.selectedFont();
  // A face the user left alone keeps the name it was given.
  if (chosen.family() != shownFamily) fontName_ = chosen.family().toStdString();
  fontBold_ = chosen.bold();
  fontItalic_ = chosen.italic();
  if (chosen.pointSizeF() > 0) fontSize_ = limit(chosen.pointSizeF());
  return true;
}

bool CommonDialog::RunColorChooser() {
  QColorDialog dialog(ToQColor(static_cast<COLORREF>(color_)), ModalParent());
  dialog.setObjectName("orbeluneColorChooser");
  dialog.setOption(QColorDialog::DontUseNativeDialog);
  if (!RunModal(dialog)) return false;
  color_ = static_cast<std::int32_t>(FromQColor(dialog.selectedColor()));
  return true;
}

}  // namespace orbelune
