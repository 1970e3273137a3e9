#include "platform/posix/registry_text.h"

#include <charconv>
#include <cstdint>

#include "platform/registry.h"

namespace orbelune {
namespace {

constexpr char kHexDigits[] = "0123456789abcdef";

bool IsControl(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; }

std::string Quote(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '\\' || c == '"') out += '\\';
    out += c;
  }
  return out + '"';
}

// A REG_SZ goes in quotes when it is printable text with one terminating zero.
bool FitsQuotedForm(const RegistryValue& value) {
  if (value.type != REG_SZ || value.data.empty() || value.data.back() != '\0') return false;
  const std::string_view text(value.data.data(), value.data.size() - 1);
  for (char c : text)
    if (IsControl(c)) return false;
  return true;
}

std::string HexBytes(std::string_view bytes) {
  std::string out;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    if (i) out += ',';
    out += kHexDigits[b >> 4];
    out += kHexDigits[b & 15];
  }
  return out;
}

std::string FormatData(const RegistryValue& value) {
  if (FitsQuotedForm(value)) return Quote(std::string_view(value.data).substr(0, value.data.size() - 1));
  if (value.type == REG_DWORD && value.data.size() == 4) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(value.data[static_cast<std::size_t>(i)]);
    std::string out = "dword:";
    for (int shift = 28; shift >= 0; shift -= 4) out += kHexDigits[(v >> shift) & 15];
    return out;
  }
  if (value.type == REG_BINARY) return "hex:" + HexBytes(value.data);
  std::string type(8, '0');
  const auto end = std::to_chars(type.data(), type.data() + type.size(), value.type, 16).ptr;
  type.resize(static_cast<std::size_t>(end - type.data()));
  return "hex(" + type + "):" + HexBytes(value.data);
}

// Reads a quoted string at the start of `text`; `text` is left after it.
std::optional<std::string> TakeQuoted(std::string_view& text) {
  if (text.empty() || text.front() != '"') return std::nullopt;
  std::string out;
  for (std::size_t i = 1; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') {
      text.remove_prefix(i + 1);
      return out;
    }
    if (c == '\\') {
      if (++i == text.size() || (text[i] != '\\' && text[i] != '"')) return std::nullopt;
    }
    out += text[i];
  }
  return std::nullopt;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

template <class T>
std::optional<T> ParseHexNumber(std::string_view text) {
  T v{};
  if (text.empty() || text.size() > sizeof(T) * 2) return std::nullopt;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v, 16);
  if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return v;
}

std::optional<std::string> ParseHexBytes(std::string_view text) {
  std::string out;
  text = Trim(text);
  while (!text.empty()) {
    const std::size_t comma = text.find(',');
    const auto byte = ParseHexNumber<std::uint8_t>(Trim(text.substr(0, comma)));
    if (!byte) return std::nullopt;
    out += static_cast<char>(*byte);
    if (comma == std::string_view::npos) break;
    text = Trim(text.substr(comma + 1));
    if (text.empty()) return std::nullopt;
  }
  return out;
}

std::optional<RegistryValue> ParseData(std::string name, std::string_view text) {
  text = Trim(text);
  if (!text.empty() && text.front() == '"') {
    auto s = TakeQuoted(text);
    if (!s || !Trim(text).empty()) return std::nullopt;
    return RegistryValue{std::move(name), REG_SZ, *s + '\0'};
  }
  if (text.starts_with("dword:")) {
    const auto v = ParseHexNumber<std::uint32_t>(text.substr(6));
    if (!v) return std::nullopt;
    std::string bytes(4, '\0');
    for (std::size_t i = 0; i < 4; ++i) bytes[i] = static_cast<char>((*v >> (8 * i)) & 0xff);
    return RegistryValue{std::move(name), REG_DWORD, bytes};
  }
  std::uint32_t type = REG_BINARY;
  if (text.starts_with("hex(")) {
    const std::size_t close = text.find("):");
    const auto t = close == std::string_view::npos ? std::nullopt
                                                   : ParseHexNumber<std::uint32_t>(text.substr(4, close - 4));
    if (!t) return std::nullopt;
    type = *t;
    text.remove_prefix(close + 2);
  } else if (text.starts_with("hex:")) {
    text.remove_prefix(4);
  } else {
    return std::nullopt;
  }
  auto bytes = ParseHexBytes(text);
  if (!bytes) return std::nullopt;
  return RegistryValue{std::move(name), type, std::move(*bytes)};
}

}  // namespace

bool IsStorableName(std::string_view name) {
  for (char c : name)
    if (IsControl(c)) return false;
  return true;
}

std::string FormatValueLine(const RegistryValue& value) {
  const std::string name = value.name.empty() ? "@" : Quote(value.name);
  return name + '=' + FormatData(value);
}

std::optional<RegistryValue> ParseValueLine(std::string_view line) {
  line = Trim(line);
  std::string name;
  if (line.starts_with("@")) {
    line.remove_prefix(1);
  } else {
    auto quoted = TakeQuoted(line);
    if (!quoted || quoted->empty()) return std::nullopt;
    name = std::move(*quoted);
  }
  line = Trim(line);
  if (line.empty() || line.front() != '=') return std::nullopt;
  return ParseData(std::move(name), line.substr(1));
}

}  // namespace orbelune
