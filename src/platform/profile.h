#pragma once
// Private-profile (INI) files with the rules programs of this kind expect:
// section and key names match without regard to letter case, a value loses the
// blanks around it and one pair of enclosing quotes, the default counts only
// when the file, the section or the key is missing, and the first of duplicate
// sections or keys wins. Writing creates the file and the section when they are
// missing, replaces the key's own line in place and leaves every other line of
// the file as it was; the new file replaces the old one in a single rename, so
// a crash or a full disk never leaves half a file. A value, key or section
// holding a line break is refused: it would leave its line. Only a regular
// file is read (anything else reads as missing) or written.
#include <cstddef>
#include <optional>
#include <string>
#include <span>
#include <string_view>

namespace orbelune {

// At most bufferSize - 1 bytes of the value, never ending inside a UTF-8
// character. (The count the Win32 call returns is the result's size.)
std::string GetPrivateProfileStringA(std::string_view section, std::string_view key,
                                     std::string_view defaultText, std::size_t bufferSize,
                                     const std::string& path);

// Why a write failed, in words a user can act on.
struct ProfileWriteError {
  std::string path;
  std::string reason;
};

// Empty on success.
std::optional<ProfileWriteError> WritePrivateProfileStringA(std::string_view section,
                                                            std::string_view key,
                                                            std::string_view value,
                                                            const std::string& path);

// Several keys of one section written in one replacement of the file: a
// reader sees all of the old values or all of the new ones. Empty on success;
// on failure nothing is written.
struct ProfileEntry {
  std::string_view key;
  std::string_view value;
};
std::optional<ProfileWriteError> WritePrivateProfileStrings(std::string_view section,
                                                            std::span<const ProfileEntry> entries,
                                                            const std::string& path);

}  // namespace orbelune
