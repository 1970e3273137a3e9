// The common dialog's properties and its Action; the choosers themselves are
// the platform's (RunFontChooser, RunColorChooser).
#include "platform/comdlg.h"

#include "core/convert.h"
#include "core/runtime_error.h"

namespace orbelune {

void CommonDialog::SetFontBold(std::string_view text) { fontBold_ = ToBoolean(text); }

void CommonDialog::SetFontItalic(std::string_view text) { fontItalic_ = ToBoolean(text); }

void CommonDialog::SetFontSize(double points) {
  // Written as a negated test so that NaN, which fails every comparison, is refused too.
  if (!(points > 0)) throw RuntimeError(kInvalidPropertyValue);
  fontSize_ = points;
}

// Both conversions finish before the assignment, so a text that raises leaves the old colour in
// place.
void CommonDialog::SetColor(std::string_view text) { color_ = ToInt32(ToNumber(text)); }

void CommonDialog::SetAction(int action) {
  bool accepted = false;
  if (action == kActionFont) {
    accepted = RunFontChooser();
  } else if (action == kActionColor) {
    accepted = RunColorChooser();
  } else {
    // Raised before a chooser opens, and whatever cancelError_ says.
    throw RuntimeError(kInvalidPropertyValue);
  }
  if (!accepted && cancelError_) throw RuntimeError(kCommonDialogCancel);
}

}  // namespace orbelune
