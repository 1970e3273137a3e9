// The system's own font and colour choosers behind the common dialog.
#include "platform/comdlg.h"

#include <cmath>

#include "platform/win32/windows_api.h"

#include <commdlg.h>

namespace orbelune {
namespace {
// The point size of a font height at the screen's 96 dots an inch.
constexpr double kDotsPerInch = 96.0;
}  // namespace

bool CommonDialog::RunFontChooser() {
  LOGFONTW font{};
  font.lfHeight = -static_cast<LONG>(std::lround(fontSize_ * kDotsPerInch / 72.0));
  font.lfWeight = fontBold_ ? FW_BOLD : FW_NORMAL;
  font.lfItalic = fontItalic_ ? TRUE : FALSE;
  font.lfCharSet = DEFAULT_CHARSET;
  const std::wstring face = win32::Wide(fontName_);
  wcsncpy(font.lfFaceName, face.c_str(), LF_FACESIZE - 1);
  CHOOSEFONTW choose{};
  choose.lStructSize = sizeof(choose);
  choose.hwndOwner = ::GetActiveWindow();
  choose.lpLogFont = &font;
  choose.Flags = CF_INITTOLOGFONTSTRUCT | static_cast<DWORD>(flags_) | CF_SCREENFONTS;
  choose.nSizeMin = min_;
  choose.nSizeMax = max_;
  if (!::ChooseFontW(&choose)) return false;
  const std::string chosen = win32::Utf8(font.lfFaceName);
  // A face the user left alone keeps the name it was given.
  if (!chosen.empty() && chosen != fontName_) fontName_ = chosen;
  fontBold_ = font.lfWeight >= FW_BOLD;
  fontItalic_ = font.lfItalic != 0;
  if (choose.iPointSize > 0) fontSize_ = choose.iPointSize / 10.0;
  return true;
}

bool CommonDialog::RunColorChooser() {
  static ::COLORREF custom[16] = {};
  CHOOSECOLORW choose{};
  choose.lStructSize = sizeof(choose);
  choose.hwndOwner = ::GetActiveWindow();
  choose.rgbResult = static_cast<::COLORREF>(color_) & 0x00FFFFFF;
  choose.lpCustColors = custom;
  choose.Flags = CC_RGBINIT | CC_FULLOPEN;
  if (!::ChooseColorW(&choose)) return false;
  color_ = static_cast<std::int32_t>(choose.rgbResult);
  return true;
}

}  // namespace orbelune
