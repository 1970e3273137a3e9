#pragma once
// The rules of profile files that hold on every platform, whoever reads and
// writes the file (our own parser on Linux, the system's calls on Windows).
#include <cstddef>
#include <string>
#include <string_view>

namespace orbelune {

// A section, key or value that would leave its line.
bool HoldsLineBreak(std::string_view text);

// The first `limit` bytes. When the cut falls inside a UTF-8 character (a lead
// byte at most three bytes before it, whose continuation bytes run on past
// it), the cut moves back to the start of that character; any other bytes are
// cut where they stand. `value` must hold the bytes after the cut that tell
// (three are enough) when it holds more than `limit`.
std::string CutUtf8(std::string value, std::size_t limit);

}  // namespace orbelune
