/*
 * Deselects the strip's bitmap before deleting it, as GDI requires.
 */
#include "engine/sprite_pictures.h"

namespace orbelune {

SpritePictures::~SpritePictures() {
  SelectObject(dc, oldBitmap);
  DeleteObject(bitmap);
  DeleteDC(dc);
}

}  // namespace orbelune
