#include "platform/profile_text.h"

namespace orbelune {

std::string TooLargeProblem(const std::string& path) {
  return path + " is larger than " + std::to_string(kMaxProfileBytes >> 20) +
         " MB, far more than settings take";
}
namespace {

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// How many bytes the UTF-8 character that this byte starts has; 0 for a byte
// that starts none.
std::size_t CharacterLength(unsigned char lead) {
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 0;
}

}  // namespace

bool HoldsLineBreak(std::string_view text) {
  return text.find_first_of("\r\n") != std::string_view::npos;
}

std::optional<ProfileWriteError> LineBreakRefusal(std::string_view section,
                                                  std::span<const ProfileEntry> entries,
                                                  const std::string& path) {
  if (HoldsLineBreak(section)) return ProfileWriteError{path, "a section name holds a line break"};
  for (const ProfileEntry& entry : entries) {
    if (HoldsLineBreak(entry.key) || HoldsLineBreak(entry.value))
      return ProfileWriteError{path, "a value holds a line break"};
  }
  return std::nullopt;
}

// One key is a write of several with one entry, on every platform.
std::optional<ProfileWriteError> WritePrivateProfileStringA(std::string_view section,
                                                            std::string_view key,
                                                            std::string_view value,
                                                            const std::string& path) {
  const ProfileEntry entry{key, value};
  return WritePrivateProfileStrings(section, std::span(&entry, 1), path);
}

std::size_t CharacterEnd(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const std::size_t length = CharacterLength(byte(at));
  if (length == 0 || at + length > text.size()) return at + 1;
  for (std::size_t i = at + 1; i < at + length; ++i)
    if (!IsContinuation(byte(i))) return at + 1;
  return at + length;
}

std::string FirstCharacters(std::string value, std::size_t count) {
  std::size_t end = 0;
  for (std::size_t taken = 0; taken < count && end < value.size(); ++taken)
    end = CharacterEnd(value, end);
  value.resize(end);
  return value;
}

std::size_t CharacterCount(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t at = 0; at < text.size(); at = CharacterEnd(text, at)) ++count;
  return count;
}

}  // namespace orbelune
