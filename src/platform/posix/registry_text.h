#pragma once
// One value line of a REGEDIT4 file, both ways:
//   "Name"="text"   @="default value"   "N"=dword:0000002a   "B"=hex:01,02
//   "Other"=hex(7):41,00,00
// Strings escape backslash and double quote; a string that the quoted form
// cannot carry (control characters, no single terminating zero) is written in
// the hex(1) form instead, so every value reads back byte for byte.
#include <optional>
#include <string>
#include <string_view>

#include "platform/posix/registry_store.h"

namespace orbelune {

std::string FormatValueLine(const RegistryValue& value);
// Empty when the line is not a well-formed value line.
std::optional<RegistryValue> ParseValueLine(std::string_view line);

// A name or key path that the file can carry: no line breaks or other
// control characters.
bool IsStorableName(std::string_view name);

}  // namespace orbelune
