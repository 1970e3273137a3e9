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

// The first `limit` bytes. When the cut falls inside a UTF-8 character (a lead
// byte at most three bytes before it, whose continuation bytes run on past
// it), the cut moves back to the start of that character; any other bytes are
// cut where they stand. `value` must hold the bytes after the cut that tell
// (three are enough) when it holds more than `limit`.
std::string CutUtf8(std::string value, std::size_t limit);

}  // namespace orbelune
