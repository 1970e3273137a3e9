#include "platform/profile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "platform/posix/atomic_file.h"
#include "platform/posix/profile_file.h"

namespace orbelune {
namespace {

std::optional<std::string> ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return std::move(bytes).str();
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
  if (auto bytes = ReadWholeFile(path)) {
    const ProfileFile file = ProfileFile::Parse(std::move(*bytes));
    if (const auto sectionLine = file.FindSection(section)) {
      if (const auto keyLine = file.FindKey(*sectionLine, key)) value = file.ValueOf(*keyLine);
    }
  }
  return CutUtf8(std::move(value), bufferSize - 1);
}

std::optional<ProfileWriteError> WritePrivateProfileStringA(std::string_view section,
                                                            std::string_view key,
                                                            std::string_view value,
                                                            const std::string& path) {
  std::string bytes;
  if (::access(path.c_str(), F_OK) == 0) {
    auto existing = ReadWholeFile(path);
    if (!existing) return ProfileWriteError{path, std::strerror(errno ? errno : EIO)};
    bytes = std::move(*existing);
  }
  ProfileFile file = ProfileFile::Parse(std::move(bytes));
  file.SetValue(section, key, value);
  if (auto failure = ReplaceFileAtomically(path, file.Serialize(), 0644))
    return ProfileWriteError{path, *failure};
  return std::nullopt;
}

}  // namespace orbelune
