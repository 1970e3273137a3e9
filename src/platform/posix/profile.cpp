#include "platform/profile.h"

#include <limits>

#include "platform/posix/atomic_file.h"
#include "platform/posix/profile_file.h"
#include "platform/posix/regular_file.h"
#include "platform/profile_text.h"

namespace orbelune {
namespace {

constexpr std::size_t kNoLimit = std::numeric_limits<std::size_t>::max();

// The file's bytes; empty for a missing file, or one that is not a regular
// file or cannot be read.
std::string ReadForLookUp(const std::string& path) {
  RegularFileRead read = ReadRegularFile(path, kNoLimit);
  return read.status == RegularFileRead::Status::Read ? std::move(read.bytes) : std::string();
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

std::optional<ProfileWriteError> WritePrivateProfileStrings(std::string_view section,
                                                            std::span<const ProfileEntry> entries,
                                                            const std::string& path) {
  if (auto refusal = LineBreakRefusal(section, entries, path)) return refusal;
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
