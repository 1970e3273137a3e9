#pragma once
// The product's logo: a still of the flight itself, copies of the name flying
// out of the middle towards the viewer through a field of stars. Drawn at run
// time so that it is sharp at any size.
#include <QPixmap>
#include <QSize>

namespace orbelune {

QPixmap RenderLogo(QSize size);

}  // namespace orbelune
