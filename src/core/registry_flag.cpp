#include "core/registry_flag.h"

#include <cstdio>

#include "core/convert.h"

namespace orbelune {
namespace {

constexpr std::size_t kReadBytes = 255;

// The first four bytes of the read's buffer (blank where the value has none)
// as a number in single precision, written with at least three digits.
std::string DwordText(std::string_view bytes) {
  const auto byte = [&](std::size_t i) {
    return static_cast<float>(i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : ' ');
  };
  const float value = byte(0) + byte(1) * 256.0f + byte(2) * 65536.0f + byte(3) * 16777216.0f;
  char text[32];
  std::snprintf(text, sizeof text, "%03.0f", static_cast<double>(value));
  return text;
}

}  // namespace

std::string RegistryValueAsText(bool isDword, std::string_view bytes) {
  if (bytes.empty() || bytes.size() > kReadBytes) return "";
  const std::string text = isDword ? DwordText(bytes) : std::string(bytes);
  // The size read counts a string's terminating zero.
  return text.substr(0, bytes.size() - 1);
}

bool FlagTextIsOn(std::string_view text) { return RoundHalfEven(NumericPrefixUnbounded(text)) != 0.0; }

}  // namespace orbelune
