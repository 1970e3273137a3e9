#pragma once
// Application-modal message boxes.
#include <string_view>

namespace orbelune {

inline constexpr int MB_OK = 0;
inline constexpr int MB_ICONEXCLAMATION = 48;
inline constexpr int IDOK = 1;

// Shows the prompt with the style's icon and buttons and waits until the user
// closes it; returns the button pressed.
int MsgBox(std::string_view prompt, int style, std::string_view caption);

}  // namespace orbelune
