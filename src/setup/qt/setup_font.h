#pragma once
// The dialog's caption font. The layout was drawn for "MS Sans Serif" 8.25 pt;
// fontconfig resolves that name to whatever face the system has, often a wider
// one, so the face is chosen by what fits.
#include <QFont>
#include <QString>
#include <vector>

namespace orbelune {

// A text and the room (pixels) that its control leaves for it.
struct CaptionRoom {
  QString text;  // mnemonic ampersands are ignored
  int pixels;
  bool bold = false;
};

// Of the requested face and a few faces metric-compatible with the classic
// dialog fonts that the system has, the one that fits every caption at the
// largest size up to `points` (the requested face on a tie).
QFont FittingFont(const QString& family, double points, const std::vector<CaptionRoom>& rooms);

}  // namespace orbelune
