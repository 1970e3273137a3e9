#include "platform/profile.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <vector>

#include "platform/profile_text.h"
#include "platform/win32/windows_api.h"

namespace orbelune {
namespace {

constexpr DWORD kLargestSection = 1u << 20;

bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::optional<ProfileWriteError> Failure(const std::string& path) {
  const DWORD code = ::GetLastError();
  return ProfileWriteError{path, win32::ErrorText(code == ERROR_SUCCESS ? ERROR_WRITE_FAULT : code)};
}

// The section's lines as the system gives them ("key=value" each); none for a
// missing file or section.
std::vector<std::string> SectionLines(const std::string& section, const std::string& path) {
  for (DWORD size = 4096;; size *= 2) {
    std::vector<char> buffer(size, '\0');
    const DWORD length = ::GetPrivateProfileSectionA(section.c_str(), buffer.data(), size, path.c_str());
    // A section that does not fit comes back cut, two bytes short of the buffer.
    if (length + 2 >= size && size < kLargestSection) continue;
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < length && buffer[at] != '\0';) {
      const std::string line(buffer.data() + at);
      lines.push_back(line);
      at += line.size() + 1;
    }
    return lines;
  }
}

}  // namespace

// The system's own profile functions. Names and values are read and written
// in UTF-8, the program's text (its manifest makes UTF-8 the process's code
// page; in a process without it, plain ASCII reads the same either way).
std::string GetPrivateProfileStringA(std::string_view section, std::string_view key,
                                     std::string_view defaultText, std::size_t bufferSize,
                                     const std::string& path) {
  if (bufferSize == 0) return {};
  // The buffer counts characters; a UTF-8 character takes up to four bytes,
  // and a few more let the cut fall at a whole character.
  std::vector<char> buffer(4 * bufferSize + 4, '\0');
  const DWORD length = ::GetPrivateProfileStringA(
      std::string(section).c_str(), std::string(key).c_str(), std::string(defaultText).c_str(),
      buffer.data(), static_cast<DWORD>(buffer.size()), path.c_str());
  return FirstCharacters(std::string(buffer.data(), length), bufferSize - 1);
}

struct ProfileSnapshot::Impl {
  std::string path;
};

// The system keeps a profile file it reads; only the size is checked here.
ProfileSnapshot::ProfileSnapshot(const std::string& path) : impl_(std::make_unique<Impl>()) {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  const std::wstring wide = win32::Wide(path);
  if (::GetFileAttributesExW(wide.c_str(), GetFileExInfoStandard, &data) &&
      ((static_cast<std::uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow) > kMaxProfileBytes)
    problem_ = TooLargeProblem(path);
  else
    impl_->path = path;
}

ProfileSnapshot::~ProfileSnapshot() = default;

std::string ProfileSnapshot::Get(std::string_view section, std::string_view key,
                                 std::string_view defaultText, std::size_t bufferSize) const {
  if (impl_->path.empty()) return FirstCharacters(std::string(defaultText), bufferSize ? bufferSize - 1 : 0);
  return GetPrivateProfileStringA(section, key, defaultText, bufferSize, impl_->path);
}

// The section's own keys with ours merged in (each replaced where it stands,
// the new ones after them), written by the system in one call: a reader sees
// the old keys or the new ones, never some of each. The other sections stay
// as they are; the system keeps no comment line inside the section.
std::optional<ProfileWriteError> WritePrivateProfileStrings(std::string_view section,
                                                            std::span<const ProfileEntry> entries,
                                                            const std::string& path) {
  if (auto refusal = LineBreakRefusal(section, entries, path)) return refusal;
  const std::string name(section);
  std::vector<std::string> lines = SectionLines(name, path);
  for (const ProfileEntry& entry : entries) {
    const std::string line = std::string(entry.key) + "=" + std::string(entry.value);
    const auto same = std::find_if(lines.begin(), lines.end(), [&](const std::string& old) {
      const auto equals = old.find('=');
      return equals != std::string::npos &&
             SameName(Trimmed(std::string_view(old).substr(0, equals)), entry.key);
    });
    if (same != lines.end())
      *same = line;
    else
      lines.push_back(line);
  }
  std::string block;
  for (const std::string& line : lines) block += line + '\0';
  block += '\0';
  ::SetLastError(ERROR_SUCCESS);
  if (!::WritePrivateProfileSectionA(name.c_str(), block.c_str(), path.c_str())) return Failure(path);
  return std::nullopt;
}

}  // namespace orbelune
