#include "hosts/registry_value.h"

#include <cstdio>
#include <limits>

#include "platform/registry.h"

namespace orbelune {
namespace {

constexpr std::int32_t kFirstRoot = std::numeric_limits<std::int32_t>::min();  // 0x80000000
constexpr std::int32_t kLastRoot = kFirstRoot + 6;                             // 0x80000006
constexpr std::uint32_t kBufferBytes = 255;

// The four stored bytes as a number in single precision, written with at
// least three digits.
std::string DwordText(const std::string& buffer) {
  const auto byte = [&](std::size_t i) {
    return static_cast<float>(static_cast<unsigned char>(buffer[i]));
  };
  const float value = byte(0) + byte(1) * 256.0f + byte(2) * 65536.0f + byte(3) * 16777216.0f;
  char text[32];
  std::snprintf(text, sizeof text, "%03.0f", static_cast<double>(value));
  return text;
}

}  // namespace

std::string ReadRegistryValue(std::int32_t root, std::string_view subKey,
                              std::string_view valueName) {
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
    if (type == REG_DWORD) buffer = DwordText(buffer);
    // The size counts a string's terminating zero; a size of 0 leaves "".
    if (size > 0) result = buffer.substr(0, size - 1);
  }
  RegCloseKey(key);
  return result;
}

}  // namespace orbelune
