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
#include <memory>
#include <optional>
#include <string>
#include <span>
#include <string_view>

namespace orbelune {

// The largest profile file that is read or written: far more than settings
// take. A larger file is not read (its keys read as missing) nor written, so
// a huge or endless file never holds up or exhausts the program.
inline constexpr std::size_t kMaxProfileBytes = std::size_t{1} << 20;

// A profile file read once, for several look-ups by the rules of
// GetPrivateProfileStringA (the settings' eleven keys read the file once,
// not eleven times).
class ProfileSnapshot {
 public:
  explicit ProfileSnapshot(const std::string& path);
  ~ProfileSnapshot();
  ProfileSnapshot(const ProfileSnapshot&) = delete;
  ProfileSnapshot& operator=(const ProfileSnapshot&) = delete;

  std::string Get(std::string_view section, std::string_view key, std::string_view defaultText,
                  std::size_t bufferSize) const;
  // Why a file that is there was not read (larger than kMaxProfileBytes), in
  // words for the user; empty when there is nothing to say.
  const std::string& Problem() const { return problem_; }

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  std::string problem_;
};

// Why a file of `path` is not read or written: it is larger than the limit.
std::string TooLargeProblem(const std::string& path);

// At most bufferSize - 1 characters of the value: the buffer counts the
// characters of the UTF-8 text, never a part of one. (The count the Win32
// call returns is the result's size.)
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
