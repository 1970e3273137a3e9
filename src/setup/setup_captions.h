#pragma once
// What the setup dialog's controls say (an & marks a mnemonic letter) and the
// order in which Tab takes the focus through them: the same for every
// platform's form.
#include <array>

#include "setup/setup_control.h"
#include "setup/setup_layout.h"

namespace orbelune {

namespace setup_captions {
inline constexpr const char* kDialog = "Orbelune Setup";
inline constexpr const char* kMessageFrame = "Message";
inline constexpr const char* kSpeedFrame = "&Warp speed";  // its mnemonic moves to the thumb
inline constexpr const char* kStarFrame = "Starfield";
}  // namespace setup_captions

// The caption of a control; empty for those that show none (the boxes, the
// scroll bars, the sample).
constexpr const char* CaptionOf(SetupControl control) {
  switch (control) {
    case SetupControl::Label2_0: return "# of Pics";
    case SetupControl::Label2_1: return "Text";
    case SetupControl::Label2_2: return "Star Ratio";
    case SetupControl::ChkShad: return "Shadowed";
    case SetupControl::CmdFont: return "&Font";
    case SetupControl::CmdColor: return "Co&lor";
    case SetupControl::ChkStarfield: return "Use &Starfield";
    case SetupControl::ChkStarColor: return "Colori&ze Stars";
    case SetupControl::CommandOk: return "OK";
    case SetupControl::CommandCancel: return "Cancel";
    case SetupControl::CommandPreview: return "P&review";
    case SetupControl::CommandAbout: return "&About";
    case SetupControl::Command2: return "|";
    case SetupControl::Label3: return setup_layout::kTrackCaption;
    case SetupControl::Frame1_0: return setup_captions::kMessageFrame;
    case SetupControl::Frame1_1: return setup_captions::kSpeedFrame;
    case SetupControl::Frame1_2: return setup_captions::kStarFrame;
    default: return "";
  }
}

// Every control that takes the focus, in the order Tab goes through them
// (Shift+Tab the other way round).
inline constexpr std::array<SetupControl, 16> kFocusOrder{
    SetupControl::Text3,         SetupControl::ChkShad,        SetupControl::CmdFont,
    SetupControl::CmdColor,      SetupControl::Command2,       SetupControl::Text2,
    SetupControl::ChkStarfield,  SetupControl::ChkStarColor,   SetupControl::Text1,
    SetupControl::VScroll1,      SetupControl::Text4,          SetupControl::VScroll2,
    SetupControl::CommandOk,     SetupControl::CommandAbout,   SetupControl::CommandCancel,
    SetupControl::CommandPreview};

}  // namespace orbelune
