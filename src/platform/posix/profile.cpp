#include "platform/profile.h"

#include "platform/posix/atomic_file.h"
#include "platform/posix/profile_file.h"
#include "platform/posix/regular_file.h"
#include "platform/profile_text.h"

namespace orbelune {
struct ProfileSnapshot::Impl {
  ProfileFile file;
};

// A missing file, one that is not a regular file or one that cannot be read
// holds nothing; one too large is not read either, and says so.
ProfileSnapshot::ProfileSnapshot(const std::string& path) : impl_(std::make_unique<Impl>()) {
  RegularFileRead read = ReadRegularFile(path, kMaxProfileBytes);
  if (read.status == RegularFileRead::Status::TooLarge) problem_ = TooLargeProblem(path);
  if (read.status == RegularFileRead::Status::Read) impl_->file = ProfileFile::Parse(std::move(read.bytes));
}

// Defaulted here, where Impl is a complete type, because unique_ptr needs that to delete it.
ProfileSnapshot::~ProfileSnapshot() = default;

std::string ProfileSnapshot::Get(std::string_view section, std::string_view key,
                                 std::string_view defaultText, std::size_t bufferSize) const {
  if (bufferSize == 0) return {};
  std::string value(defaultText);
  if (const auto sectionLine = impl_->file.FindSection(section)) {
    if (const auto keyLine = impl_->file.FindKey(*sectionLine, key)) value = impl_->file.ValueOf(*keyLine);
  }
  return FirstCharacters(std::move(value), bufferSize - 1);
}

std::string GetPrivateProfileStringA(std::string_view section, std::string_view key,
                                     std::string_view defaultText, std::size_t bufferSize,
                                     const std::string& path) {
  return ProfileSnapshot(path).Get(section, key, defaultText, bufferSize);
}

std::optional<ProfileWriteError> WritePrivateProfileStrings(std::string_view section,
                                                            std::span<const ProfileEntry> entries,
                                                            const std::string& path) {
  if (auto refusal = LineBreakRefusal(section, entries, path)) return refusal;
  RegularFileRead read = ReadRegularFile(path, kMaxProfileBytes);
  if (read.status == RegularFileRead::Status::TooLarge)
    return ProfileWriteError{path, "it is larger than " + std::to_string(kMaxProfileBytes >> 20) + " MB"};
  // A missing file is a fresh start, but one that exists and cannot be read has to stop here, or
  // its contents would be replaced by the new entries alone.
  if (read.status != RegularFileRead::Status::Read && read.status != RegularFileRead::Status::Missing)
    return ProfileWriteError{path, read.problem};
  ProfileFile file = ProfileFile::Parse(std::move(read.bytes));
  // Entries are applied in order, so the last one wins when a key is given twice.
  for (const ProfileEntry& entry : entries) file.SetValue(section, entry.key, entry.value);
  // New files are as open as the umask lets any new file be.
  if (auto failure = ReplaceFileAtomically(path, file.Serialize(), 0666))
    return ProfileWriteError{path, *failure};
  return std::nullopt;
}

}  // namespace orbelune
