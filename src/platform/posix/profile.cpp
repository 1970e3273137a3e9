#include "platform/profile.h"

#include <limits>

#include "platform/posix/atomic_file.h"
#include "platform/posix/profile_file.h"
#include "platform/posix/regular_file.h"

namespace orbelune {
namespace {

constexpr std::size_t kNoLimit = std::numeric_limits<std::size_t>::max();

// The file's bytes; empty for a missing file, or one that is not a regular
// file or cannot be read.
std::string ReadForLookUp(const std::string& path) {
  RegularFileRead read = ReadRegularFile(path, kNoLimit);
  return read.status == RegularFileRead::Status::Read ? std::move(read.bytes) : std::string();
}

bool HoldsLineBreak(std::string_view text) {
  return text.find_first_of("\r\n") != std::string_view::npos;
}

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// How many bytes the UTF-8 character that this byte starts has; 0 for a byte
// that starts none.
std::size_t CharacterLength(unsigned char lead) {
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 0;
}

// The first `limit` bytes. When the cut falls inside a UTF-8 character (a lead
// byte at most three bytes before it, whose continuation bytes run on past
// it), the cut moves back to the start of that character; any other bytes are
// cut where they stand.
std::string CutUtf8(std::string value, std::size_t limit) {
  if (value.size() <= limit) return value;
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(value[i]); };
  std::size_t start = limit;
  while (start > 0 && limit - start < 3 && IsContinuation(byte(start - 1))) --start;
  std::size_t end = limit;
  if (start > 0) {
    const std::size_t lead = start - 1;
    const std::size_t length = CharacterLength(byte(lead));
    bool whole = length > limit - lead && lead + length <= value.size();
    for (std::size_t i = lead + 1; whole && i < lead + length; ++i) whole = IsContinuation(byte(i));
    if (whole) end = lead;
  }
  value.resize(end);
  return value;
}

}  // namespace

std::string GetPrivateProfileStringA(std::string_view section, std::string_view key,
                                     std::string_view defaultText, std::size_t bufferSize,
                                     const std::string& path) {
  if (bufferSize == 0) return {};
  std::string value(defaultText);
  const ProfileFile file = ProfileFile::Parse(ReadForLookUp(path));
  if (const auto sectionLine = file.FindSection(section)) {
    if (const auto keyLine = file.FindKey(*sectionLine, key)) value = file.ValueOf(*keyLine);
  }
  return CutUtf8(std::move(value), bufferSize - 1);
}

std::optional<ProfileWriteError> WritePrivateProfileStringA(std::string_view section,
                                                            std::string_view key,
                                                            std::string_view value,
                                                            const std::string& path) {
  const ProfileEntry entry{key, value};
  return WritePrivateProfileStrings(section, std::span(&entry, 1), path);
}

std::optional<ProfileWriteError> WritePrivateProfileStrings(std::string_view section,
                                                            std::span<const ProfileEntry> entries,
                                                            const std::string& path) {
  if (HoldsLineBreak(section)) return ProfileWriteError{path, "a section name holds a line break"};
  for (const ProfileEntry& entry : entries) {
    if (HoldsLineBreak(entry.key) || HoldsLineBreak(entry.value))
      return ProfileWriteError{path, "a value holds a line break"};
  }
  RegularFileRead read = ReadRegularFile(path, kNoLimit);
  if (read.status != RegularFileRead::Status::Read && read.status != RegularFileRead::Status::Missing)
    return ProfileWriteError{path, read.problem};
  ProfileFile file = ProfileFile::Parse(std::move(read.bytes));
  for (const ProfileEntry& entry : entries) file.SetValue(section, entry.key, entry.value);
  // New files are as open as the umask lets any new file be.
  if (auto failure = ReplaceFileAtomically(path, file.Serialize(), 0666))
    return ProfileWriteError{path, *failure};
  return std::nullopt;
}

}  // namespace orbelune
