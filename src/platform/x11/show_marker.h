#pragma once
// The selection that a running show owns on its display, and the captions of
// the windows that may own it: the show window, and the black window that
// stands in for it while a show window that another program destroyed is
// made again.
#include <string_view>

namespace orbelune {

inline constexpr const char* kShowMarker = "_ORBELUNE_SHOW";
inline constexpr std::string_view kShowCaption = "Orbelune";
inline constexpr std::string_view kStandInCaption = "Orbelune Cover";

}  // namespace orbelune
