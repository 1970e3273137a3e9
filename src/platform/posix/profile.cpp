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

// The first `limit` bytes, moved back so that a UTF-8 character is never cut.
std::string CutUtf8(std::string value, std::size_t limit) {
  if (value.size() <= limit) return value;
  std::size_t end = limit;
  while (end > 0 && (static_cast<unsigned char>(value[end]) & 0xC0) == 0x80) --end;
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
