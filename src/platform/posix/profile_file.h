#pragma once
// The lines of an INI file as they stand, with the few questions the profile
// functions ask of them. Nothing here changes a line it is not asked to.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orbelune {

class ProfileFile {
 public:
  // Splits raw bytes into lines, each with its own ending ("\n", "\r\n", or
  // none for a last line without a break), remembering a byte-order mark.
  static ProfileFile Parse(std::string bytes);
  std::string Serialize() const;

  // Index of the header line of the first section with this name.
  std::optional<std::size_t> FindSection(std::string_view section) const;
  // Index of the first line of the key inside the section that starts at
  // sectionLine.
  std::optional<std::size_t> FindKey(std::size_t sectionLine, std::string_view key) const;
  // The value of a key line: trimmed, one pair of enclosing quotes removed.
  std::string ValueOf(std::size_t keyLine) const;

  // A written line ends with the file's usual ending; every other line keeps
  // its bytes, and a last line without a break gets one only when a line
  // follows it.
  void SetValue(std::string_view section, std::string_view key, std::string_view value);

 private:
  struct Line {
    std::string text;
    std::string_view ending;
  };
  std::size_t EndOfSection(std::size_t sectionLine) const;
  std::string_view UsualEnding() const;
  void Insert(std::size_t at, std::string text);

  std::vector<Line> lines_;
  bool bom_ = false;
};

}  // namespace orbelune
