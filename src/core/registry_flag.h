#pragma once
// The password flag ("ScreenSaveUsePassword") as text and as on or off. The
// show and the password store read the flag with these same two steps, so a
// value that one of them takes as on is never off for the other.
#include <string>
#include <string_view>

namespace orbelune {

// A registry value as the show reads it: a dword as its decimal number with
// at least three digits, cut to three characters (1 -> "001", 1234 -> "123");
// any other type as its bytes less the last one (a string's terminating
// zero); "" when there are no bytes, or more than the 255 the read takes.
std::string RegistryValueAsText(bool isDword, std::string_view bytes);

// On when the text's numeric prefix, rounded half to even, is not 0. A number
// beyond every integer range is not 0 either: it is on.
bool FlagTextIsOn(std::string_view text);

}  // namespace orbelune
