#pragma once
// The font and colour buttons of the setup dialog: what they hand to the
// common dialog, in order, and what they keep of its answer. Every step that
// fails is skipped and the next one runs; nothing is reported.
#include "platform/comdlg.h"
#include "settings/settings.h"
#include "setup/sample_painter.h"

namespace orbelune {

// Face, bold and italic through the font chooser, the size held at 24 points.
// Bold and italic are stored as "True" or "False" even after a cancel. The
// caller repaints the sample afterwards.
void ChooseMessageFont(CommonDialog& dialog, Settings& settings);

// The colour through the colour chooser, stored as decimal text of 0x00BBGGRR
// (also after a cancel), and given to the sample as its fore colour. The
// caller repaints the sample afterwards.
void ChooseMessageColour(CommonDialog& dialog, Settings& settings, SampleSurface& sample);

}  // namespace orbelune
