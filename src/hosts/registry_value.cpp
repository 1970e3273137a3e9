/*
 * Opens a key read-only under one of seven root numbers, queries one value into a fixed buffer and
 * turns it into text. Failures are not told apart from an empty value.
 */
#include "hosts/registry_value.h"

#include <limits>

#include "core/registry_flag.h"
#include "platform/registry.h"

namespace orbelune {
namespace {

constexpr std::int32_t kFirstRoot = std::numeric_limits<std::int32_t>::min();  // 0x80000000
constexpr std::int32_t kLastRoot = kFirstRoot + 6;                             // 0x80000006
constexpr std::uint32_t kBufferBytes = 255;

}  // namespace

std::string ReadRegistryValue(std::int32_t root, std::string_view subKey,
                              std::string_view valueName) {
  // The roots are negative as signed numbers, the first being the lowest there is, so 0 or any
  // positive root is refused here.
  if (root < kFirstRoot || root > kLastRoot) return "";
  HKEY key = 0;
  if (RegOpenKeyExA(static_cast<HKEY>(root), subKey, 0, KEY_READ, &key) != ERROR_SUCCESS)
    return "";
  std::string buffer(kBufferBytes, ' ');
  std::uint32_t size = kBufferBytes;
  std::uint32_t type = 0;
  std::string result;
  if (RegQueryValueExA(key, valueName, nullptr, &type,
                       reinterpret_cast<std::uint8_t*>(buffer.data()), &size) == ERROR_SUCCESS) {
    // The size counts a string's terminating zero; a size of 0 leaves "".
    result = RegistryValueAsText(type == REG_DWORD, std::string_view(buffer).substr(0, size));
  }
  // Reached whether or not the query succeeded, so an opened key is closed either way.
  RegCloseKey(key);
  return result;
}

}  // namespace orbelune
