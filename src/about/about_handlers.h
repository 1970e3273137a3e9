#pragma once
// The About box's behaviour, written once for every form: loading (centred
// on the screen, the texts, owned by the setup dialog that opened it), the
// hints that the pointer writes into the setup dialog's status line with the
// link's two looks, the link's click and the way out.
#include "about/about_hints.h"
#include "platform/user.h"

namespace orbelune {

class AboutForm;

class AboutHandlers {
 public:
  explicit AboutHandlers(AboutForm& form) : form_(form) {}

  void Load();
  // Every way out (OK, the window's own close) runs it once; Esc is none.
  void Unload();
  // The pointer over a spot of the box. The logo and the OK button have no
  // pointer handler: the form tells nothing for them.
  void PointerOver(AboutSpot spot);
  // A click on Label1(index); only the link answers.
  void Label1Click(int index);
  void OkClick();
  // The link takes the keyboard too (Tab reaches it, Space or Enter opens
  // it): while it has the focus it shows its highlighted look.
  void LinkFocus(bool gained);
  bool LinkHighlighted() const { return linkHighlighted_; }

 private:
  AboutForm& form_;
  HWND previousOwner_ = 0;
  bool linkHighlighted_ = false;
  bool unloaded_ = false;
  void ShowLinkLook(bool highlighted);
};

}  // namespace orbelune
