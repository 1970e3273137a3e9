#pragma once
// Where everything of the About box sits and how it looks, in twips (1/1440
// inch), the same for every platform's form. Colours are 0x00BBGGRR.
#include <array>
#include <cstdint>

namespace orbelune::about_layout {

struct TwipRect {
  int left, top, width, height;
};

// The window's outer size, frame and caption included; the form's
// client area is what its frame leaves of it.
inline constexpr int kOuterWidth = 5265;
inline constexpr int kOuterHeight = 2355;
// Less the frame it was drawn with (a sizable border and a caption): the
// client area that holds the layout, whatever frame the system draws.
inline constexpr int kClientWidth = kOuterWidth - 96;
inline constexpr int kClientHeight = kOuterHeight - 324;
inline constexpr std::uint32_t kBackground = 0x00C0C0C0;
// The form's own font, which Label1(0) uses.
inline constexpr double kFormPoints = 8.25;
inline constexpr const char* kFace = "MS Sans Serif";

inline constexpr TwipRect kImage1{90, 90, 2925, 1215};  // the logo, single border
inline constexpr TwipRect kCommand1{3360, 1680, 1545, 315};
inline constexpr const char* kOkCaption = "&OK";

// The text colour of labels that take the system's window-text colour.
inline constexpr std::uint32_t kWindowText = 0xFFFFFFFF;

struct LabelLook {
  TwipRect place;
  bool centred;
  double points;
  bool bold;
  std::uint32_t colour;  // kWindowText: the system's
};

// Label1(0) .. Label1(3); (3) is the link, drawn opaque in its looks below.
inline constexpr int kLink = 3;
inline constexpr std::array<LabelLook, 4> kLabel1{{
    {{3240, 960, 1905, 600}, false, kFormPoints, true, 0x00FF0000},  // postal address
    {{150, 1320, 2745, 300}, true, 9.75, true, kWindowText},        // e-mail address
    {{3060, 60, 2115, 1155}, false, 8.25, false, kWindowText},      // product line
    {{300, 1650, 2460, 300}, true, 9.75, true, 0x00000000},         // web address
}};

struct LinkLook {
  std::uint32_t text;
  std::uint32_t back;
  bool border;  // a single line around it
};
inline constexpr LinkLook kLinkNormal{0x00000000, 0x00C0C0C0, false};
inline constexpr LinkLook kLinkHighlighted{0x00FF0000, 0x00FFFFC0, true};

}  // namespace orbelune::about_layout
