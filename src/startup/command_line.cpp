/*
 * Joins the arguments into one text, then reads the switch and the window handle behind it by
 * fixed character positions. The preview handle is tried as 0x hex first and then as a whole
 * number, while the settings and password handles take just a numeric prefix.
 */
#include "startup/command_line.h"

#include <cctype>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/convert.h"
#include "core/runtime_error.h"

namespace orbelune {
namespace {

std::string_view WithoutBlanks(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A window id as the X tools print it ("0x20002c"), within the range of a
// decimal handle (6 beyond it); none when the text is not one.
std::optional<std::int32_t> HexHandle(std::string_view text) {
  text = WithoutBlanks(text);
  if (!text.starts_with("0x") && !text.starts_with("0X")) return std::nullopt;
  text.remove_prefix(2);
  // A bare "0x" counts as no hex handle, so the caller goes on to the decimal reading.
  if (text.empty()) return std::nullopt;
  std::int64_t value = 0;
  for (const char c : text) {
    const int digit = HexDigit(c);
    if (digit < 0) return std::nullopt;
    value = value * 16 + digit;
    // Tested after each digit, so the 64-bit value cannot overflow however long the text is:
    // 0x7fffffff passes, 0x80000000 raises.
    if (value > INT32_MAX) throw RuntimeError(kOverflow);
  }
  return static_cast<std::int32_t>(value);
}

}  // namespace

// "/p" and "1234" give "/p 1234", the same text as one argument holding both, so the handle starts
// at index 3 either way.
std::string ArgumentText(const std::vector<std::string>& args) {
  std::string text;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (i) text += ' ';
    text += args[i];
  }
  return text;
}

std::string SwitchOf(const std::string& argumentText) {
  std::string s = argumentText.substr(0, 2);
  // toupper is undefined for negative values, hence the cast through unsigned char.
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

HWND PreviewHandleOf(const std::string& argumentText) {
  if (argumentText.size() < 3) throw RuntimeError(kInvalidCall);
  const std::string handle = argumentText.substr(3);
  if (const auto hex = HexHandle(handle)) return static_cast<HWND>(*hex);
  return static_cast<HWND>(ToInt32(ToNumber(handle)));
}

HWND SettingsOwnerOf(const std::string& argumentText) {
  if (SwitchOf(argumentText) != "/C") return 0;
  // The matched switch proves two characters, so substr cannot throw here.
  std::string rest = argumentText.substr(2);
  if (!rest.empty() && rest.front() == ':') rest.erase(0, 1);
  return static_cast<HWND>(ToInt32(NumericPrefix(rest)));
}

HWND PasswordParentOf(const std::string& argumentText) {
  const std::string rest = argumentText.size() > 2 ? argumentText.substr(2) : std::string();
  return static_cast<HWND>(ToInt32(NumericPrefix(rest)));
}

}  // namespace orbelune
