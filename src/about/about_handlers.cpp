/*
 * Fills the About box, ties it to the setup dialog while open, and answers its pointer, focus and
 * click events through the form. Load stores the previous owner that Unload puts back, so Load has
 * to come first. Pointer and focus share one highlight flag, so the latest event decides the
 * link's look.
 */
#include "about/about_handlers.h"

#include "about/about_form.h"
#include "about/about_texts.h"
#include "core/error_trap.h"
#include "platform/shell.h"
#include "process/program.h"

namespace orbelune {

void AboutHandlers::Load() {
  const ErrorTrap statement = ErrorTrap::Silent();
  statement([&] { form_.CentreOnScreen(); });
  statement([&] { form_.SetLabelText(1, kMakerEmail); });
  statement([&] { form_.SetLabelText(about_layout::kLink, kMakerWebAddress); });
  statement([&] { form_.SetLabelText(2, kProductLine); });
  statement([&] { form_.SetLabelText(0, kMakerAddress); });
  statement([&] { form_.SetLinkLook(about_layout::kLinkNormal); });
  statement([&] {
    // previousOwner_ stays 0 if this is skipped.
    if (TheProgram().AboutFromSetup && form_.SetupDialog() != 0)
      previousOwner_ = SetWindowWord(form_.Handle(), GWW_HWNDPARENT, form_.SetupDialog());
  });
}

void AboutHandlers::Unload() {
  // Several ways of closing may lead here, but the owner is restored only once.
  if (unloaded_) return;
  unloaded_ = true;
  if (TheProgram().AboutFromSetup) SetWindowWord(form_.Handle(), GWW_HWNDPARENT, previousOwner_);
}

void AboutHandlers::PointerOver(AboutSpot spot) {
  if (!TheProgram().AboutFromSetup) return;
  const AboutHint hint = HintFor(spot);
  form_.SetStatus(hint.status);
  ShowLinkLook(hint.linkHighlighted);
}

void AboutHandlers::LinkFocus(bool gained) { ShowLinkLook(gained); }

void AboutHandlers::ShowLinkLook(bool highlighted) {
  // Skips repeated events that would not change the look. The flag starts false, matching the
  // normal look set by Load.
  if (highlighted == linkHighlighted_) return;
  linkHighlighted_ = highlighted;
  form_.SetLinkLook(highlighted ? about_layout::kLinkHighlighted : about_layout::kLinkNormal);
}

void AboutHandlers::Label1Click(int index) {
  if (index != about_layout::kLink) return;
  ErrorTrap::Silent()(
      [] { ShellExecuteA(GetDesktopWindow(), "open", kMakerWebPage, "", "", SW_SHOWNORMAL); });
}

void AboutHandlers::OkClick() { form_.Close(); }

}  // namespace orbelune
