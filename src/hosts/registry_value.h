#pragma once
// One registry value read as text, the way the show reads the password
// setting.
#include <cstdint>
#include <string>
#include <string_view>

namespace orbelune {

// The value `valueName` of `subKey` under the predefined root `root`
// (0x80000000 .. 0x80000006 as a signed 32-bit number; anything else gives ""
// without touching the store). Strings come back without their terminating
// zero; a REG_DWORD comes back as its decimal text of at least three digits cut
// to three characters (1 -> "001", 1234 -> "123"). "" on every failure.
std::string ReadRegistryValue(std::int32_t root, std::string_view subKey,
                              std::string_view valueName);

}  // namespace orbelune
