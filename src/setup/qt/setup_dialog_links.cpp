// The one place where the setup dialog calls the code beside it: the message
// frame's font and colour buttons and the About box.
#include "about/qt/frm_about.h"
#include "setup/message_style.h"
#include "setup/qt/sample_box.h"
#include "setup/qt/setup_dialog.h"

namespace orbelune {

void SetupDialog::OpenAboutBox() { ShowFrmAboutModal(this, statusLine_); }

void SetupDialog::ChooseFont() {
  ChooseMessageFont(cmDialog1_, settings());
  picture1_->Refresh();
}

void SetupDialog::ChooseColour() {
  ChooseMessageColour(cmDialog1_, settings(), *picture1_);
  picture1_->Refresh();
}

}  // namespace orbelune
