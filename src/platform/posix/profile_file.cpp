/*
 * Keeps an INI file as a list of lines and edits single lines, so that Parse followed by Serialize
 * gives back the same bytes. Lookups work on line indexes: FindSection gives the header's index,
 * FindKey searches from there up to the next header, and ValueOf reads the line found. An index
 * holds only until the next Insert, which moves the lines after it. SetValue therefore looks up
 * its section and key afresh on each call.
 */
#include "platform/posix/profile_file.h"

#include <cctype>

namespace orbelune {
namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";
// Line::ending is a view and owns nothing, so it has to refer to one of these constants, which
// live as long as the program.
constexpr std::string_view kLf = "\n";
constexpr std::string_view kCrlf = "\r\n";
constexpr std::string_view kNoEnding = "";

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

// Compares without regard to case, byte by byte. The casts are needed because tolower is undefined
// for a negative char, which bytes above 127 can be.
bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

// "[name]" -> name; nullopt for a line that is no section header.
std::optional<std::string_view> SectionName(std::string_view line) {
  line = Trim(line);
  if (line.empty() || line.front() != '[') return std::nullopt;
  // Text after the bracket is ignored, so "[a] note" names the section "a"; a header without a
  // closing bracket, such as "[a", runs to the end of the line.
  const auto close = line.find(']');
  std::string_view name = line.substr(1, close == std::string_view::npos ? std::string_view::npos
                                                                         : close - 1);
  return Trim(name);
}

std::optional<std::string_view> KeyName(std::string_view line) {
  const auto eq = line.find('=');
  if (eq == std::string_view::npos) return std::nullopt;
  return Trim(line.substr(0, eq));
}

}  // namespace

ProfileFile ProfileFile::Parse(std::string bytes) {
  ProfileFile f;
  std::string_view rest(bytes);
  if (rest.substr(0, kBom.size()) == kBom) {
    f.bom_ = true;
    rest.remove_prefix(kBom.size());
  }
  // A break at the very end leaves rest empty and adds no extra line, so "a\n" is one line and "a"
  // is one line without an ending.
  while (!rest.empty()) {
    const auto nl = rest.find('\n');
    if (nl == std::string_view::npos) {
      f.lines_.push_back({std::string(rest), kNoEnding});
      break;
    }
    // For "a\r\nb", nl is 2 and the byte before it is CR, so the text is "a" and the ending CRLF.
    // The nl > 0 test keeps an empty first line from reading before the start.
    const bool crlf = nl > 0 && rest[nl - 1] == '\r';
    f.lines_.push_back({std::string(rest.substr(0, crlf ? nl - 1 : nl)), crlf ? kCrlf : kLf});
    rest.remove_prefix(nl + 1);
  }
  return f;
}

std::string ProfileFile::Serialize() const {
  std::string out;
  if (bom_) out += kBom;
  for (const Line& line : lines_) {
    out += line.text;
    out += line.ending;
  }
  return out;
}

// The ending most lines have; on a tie the one met first; LF in a file
// without any.
std::string_view ProfileFile::UsualEnding() const {
  std::size_t lf = 0, crlf = 0;
  std::string_view first = kLf;
  for (const Line& line : lines_) {
    if (line.ending.empty()) continue;
    if (lf + crlf == 0) first = line.ending;
    ++(line.ending == kLf ? lf : crlf);
  }
  if (lf == crlf) return first;
  return lf > crlf ? kLf : kCrlf;
}

void ProfileFile::Insert(std::size_t at, std::string text) {
  // Taken before the line ahead is given an ending, since that would change the count.
  const std::string_view usual = UsualEnding();
  // The line before gets a break of its own; a stray CR it ends with becomes
  // part of that break.
  if (at > 0 && lines_[at - 1].ending.empty()) {
    Line& last = lines_[at - 1];
    if (!last.text.empty() && last.text.back() == '\r') {
      last.text.pop_back();
      last.ending = kCrlf;
    } else {
      last.ending = usual;
    }
  }
  // The new line gets a break even at the end of the file. The insertion may move the vector's
  // storage, so references to lines do not survive it.
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), Line{std::move(text), usual});
}

std::optional<std::size_t> ProfileFile::FindSection(std::string_view section) const {
  const std::string_view wanted = Trim(section);
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const auto name = SectionName(lines_[i].text);
    if (name && SameName(*name, wanted)) return i;
  }
  return std::nullopt;
}

std::size_t ProfileFile::EndOfSection(std::size_t sectionLine) const {
  std::size_t i = sectionLine + 1;
  while (i < lines_.size() && !SectionName(lines_[i].text)) ++i;
  return i;
}

std::optional<std::size_t> ProfileFile::FindKey(std::size_t sectionLine,
                                                std::string_view key) const {
  const std::string_view wanted = Trim(key);
  const std::size_t end = EndOfSection(sectionLine);
  // Only the first section of this name is searched; a key that stands in a later section with the
  // same header is not found.
  for (std::size_t i = sectionLine + 1; i < end; ++i) {
    const std::string_view line = Trim(lines_[i].text);
    // Comment lines are skipped first, since ";x=1" would otherwise pass as a key named ";x".
    if (line.empty() || line.front() == ';') continue;
    const auto name = KeyName(line);
    if (name && SameName(*name, wanted)) return i;
  }
  return std::nullopt;
}

std::string ProfileFile::ValueOf(std::size_t keyLine) const {
  const std::string_view line = lines_[keyLine].text;
  // Expects a line found by FindKey, which is known to hold an equals sign. Later ones belong to
  // the value: "a=b=c" gives "b=c".
  std::string_view value = Trim(line.substr(line.find('=') + 1));
  // The size test keeps a lone quote from counting as both the opening and the closing one.
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front()) {
    value = value.substr(1, value.size() - 2);
  }
  return std::string(value);
}

void ProfileFile::SetValue(std::string_view section, std::string_view key,
                           std::string_view value) {
  std::string line = std::string(Trim(key)) + "=" + std::string(value);
  const auto sectionLine = FindSection(section);
  if (!sectionLine) {
    // The header goes in first; lines_.size() is then one larger, so the key lands below it.
    Insert(lines_.size(), "[" + std::string(Trim(section)) + "]");
    Insert(lines_.size(), std::move(line));
    return;
  }
  if (const auto keyLine = FindKey(*sectionLine, key)) {
    // The whole line is replaced, including old quotes and spacing. Later duplicates of the key
    // stay, but FindKey stops at this first one.
    Line& written = lines_[*keyLine];
    written.text = std::move(line);
    // A last line without a break is left without one.
    if (!written.ending.empty()) written.ending = UsualEnding();
    return;
  }
  // A new key goes after the section's last non-blank line, so blank lines
  // that separate it from the next section stay where they are.
  std::size_t at = EndOfSection(*sectionLine);
  while (at > *sectionLine + 1 && Trim(lines_[at - 1].text).empty()) --at;
  // With the lines "[a]", "x=1", "" and "[b]", the section ends at 3 and the walk back stops at 2,
  // so the key goes in right under "x=1".
  Insert(at, std::move(line));
}

}  // namespace orbelune
