#pragma once
// The pieces of the command line that Main reads.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/user.h"

namespace orbelune {

// The program's arguments joined by single blanks.
std::string ArgumentText(const std::vector<std::string>& args);

// The first two characters, upper-cased ("/s 99" -> "/S").
std::string SwitchOf(const std::string& argumentText);

// The /P handle: the text from its fourth character on, numeric as a whole,
// rounded to 32 bits, or a window id in 0x hex as the X tools print it. Raises
// 5 for a text shorter than three characters, 13 when the handle is not a
// number and 6 beyond 32 bits.
HWND PreviewHandleOf(const std::string& argumentText);

// The window that asked for the settings: the number after "/c:" (or
// "/c "), as the system's screen-saver settings pass their own window;
// rounded to 32 bits (6 beyond); 0 when there is none.
HWND SettingsOwnerOf(const std::string& argumentText);

// The /A handle: the numeric prefix of the text from its third character on,
// rounded to 32 bits (6 beyond); 0 when there is none.
HWND PasswordParentOf(const std::string& argumentText);

}  // namespace orbelune
