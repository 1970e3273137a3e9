// The one place where the setup dialog calls code that lives beside it: the
// message frame's font and colour buttons, the sample painter and the About box.
#include <QPainter>

#include "setup/setup_dialog.h"

namespace orbelune {

// TODO(about box): open ShowFrmAboutModal(this, statusLine_) from
// about/frm_about.h once it is on main.
void SetupDialog::OpenAboutBox() {}

// TODO(message frame): the font and colour procedures and PaintSample come
// with setup/message_style.h.
void SetupDialog::ChooseFont() {}
void SetupDialog::ChooseColour() {}
void SetupDialog::PaintSample(QPainter&) {}

}  // namespace orbelune
