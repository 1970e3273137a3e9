#pragma once
// Where every control of the setup dialog sits, in twips (1/1440 inch) inside
// its container: the dialog's client area or one of its three frames.
namespace orbelune::setup_layout {

struct TwipRect {
  int left, top, width, height;
};

// The client area. (Its status line ends at 2490, so the layout's 7065 x 2535
// is the area inside the window frame; the window manager adds its own frame.)
inline constexpr TwipRect kDialog{0, 0, 7065, 2535};

// Directly in the dialog.
inline constexpr TwipRect kPicture1{120, 1320, 2655, 615};
inline constexpr TwipRect kMessageFrame{120, 0, 2655, 1215};
inline constexpr TwipRect kSpeedFrame{2880, 0, 3015, 840};
inline constexpr TwipRect kStarFrame{2880, 930, 3015, 1005};
inline constexpr TwipRect kOk{6120, 180, 810, 330};
inline constexpr TwipRect kAbout{6120, 600, 810, 330};
inline constexpr TwipRect kCancel{6120, 1020, 810, 330};
inline constexpr TwipRect kPreview{6120, 1440, 810, 330};
inline constexpr TwipRect kSeparator{-75, 2100, 7500, 45};
inline constexpr TwipRect kStatusLine{30, 2220, 6990, 270};

// In the "Message" frame.
inline constexpr TwipRect kTextLabel{30, 300, 585, 255};
inline constexpr TwipRect kText3{645, 270, 1875, 285};
inline constexpr TwipRect kChkShad{180, 750, 1155, 195};
inline constexpr TwipRect kCmdFont{1380, 720, 540, 270};
inline constexpr TwipRect kCmdColor{1980, 720, 540, 270};

// In the "Warp speed" frame.
inline constexpr TwipRect kTrack{120, 240, 2400, 525};     // Label3
inline constexpr TwipRect kTrackLine{265, 500, 2100, 40};  // Label5
inline constexpr TwipRect kTicks{225, 555, 2175, 120};     // Shape3
inline constexpr TwipRect kThumb{1905, 375, 150, 350};     // Command2
inline constexpr TwipRect kText2{2505, 375, 420, 285};

// In the "Starfield" frame.
inline constexpr TwipRect kChkStarfield{180, 240, 1215, 255};
inline constexpr TwipRect kChkStarColor{1575, 240, 1365, 255};
inline constexpr TwipRect kPicsLabel{120, 645, 705, 195};  // Label2(0)
inline constexpr TwipRect kText1{840, 615, 465, 285};
inline constexpr TwipRect kVScroll1{1140, 630, 150, 255};
inline constexpr TwipRect kRatioLabel{1500, 645, 795, 195};  // Label2(2)
inline constexpr TwipRect kText4{2340, 600, 465, 285};
inline constexpr TwipRect kVScroll2{2640, 615, 150, 255};

// "Slow", 34 blanks, "Fast".
inline constexpr const char* kTrackCaption = "Slow                                  Fast";

}  // namespace orbelune::setup_layout
