#pragma once
// The rules of profile files that hold on every platform, whoever reads and
// writes the file (our own parser on Linux, the system's calls on Windows).
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/profile.h"

namespace orbelune {

// A section, key or value that would leave its line.
bool HoldsLineBreak(std::string_view text);

// Why a write of these keys must be refused before anything is written: a
// section, key or value that holds a line break. Empty when none does.
std::optional<ProfileWriteError> LineBreakRefusal(std::string_view section,
                                                  std::span<const ProfileEntry> entries,
                                                  const std::string& path);

// The first `count` characters of UTF-8 text, never ending inside one: a
// byte that starts no whole UTF-8 character counts as a character of its own.
std::string FirstCharacters(std::string value, std::size_t count);
// How many characters the text holds, counted the same way.
std::size_t CharacterCount(std::string_view text);
// Where the character that starts at `at` ends.
std::size_t CharacterEnd(std::string_view text, std::size_t at);

}  // namespace orbelune
