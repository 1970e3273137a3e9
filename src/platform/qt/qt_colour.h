#pragma once
// Colours are 0x00BBGGRR values in the program's rules; Qt wants RGB.
#include <QColor>

#include "platform/gdi.h"

namespace orbelune {

inline QColor ToQColor(COLORREF colour) {
  return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                static_cast<int>((colour >> 16) & 0xFF));
}

inline COLORREF FromQColor(const QColor& colour) {
  return static_cast<COLORREF>(colour.red()) | static_cast<COLORREF>(colour.green()) << 8 |
         static_cast<COLORREF>(colour.blue()) << 16;
}

}  // namespace orbelune
