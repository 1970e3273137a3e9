#include "platform/posix/profile_file.h"

#include <cctype>

namespace orbelune {
namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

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
  f.finalNewline_ = rest.empty() || rest.back() == '\n';
  bool sawCrlf = false;
  while (!rest.empty()) {
    const auto nl = rest.find('\n');
    std::string_view line = rest.substr(0, nl);
    rest = nl == std::string_view::npos ? std::string_view() : rest.substr(nl + 1);
    if (!line.empty() && line.back() == '\r') {
      line.remove_suffix(1);
      sawCrlf = true;
    }
    f.lines_.emplace_back(line);
  }
  f.crlf_ = sawCrlf;
  return f;
}

std::string ProfileFile::Serialize() const {
  const std::string_view eol = crlf_ ? "\r\n" : "\n";
  std::string out;
  if (bom_) out += kBom;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    out += lines_[i];
    if (i + 1 < lines_.size() || finalNewline_) out += eol;
  }
  return out;
}

std::optional<std::size_t> ProfileFile::FindSection(std::string_view section) const {
  const std::string_view wanted = Trim(section);
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const auto name = SectionName(lines_[i]);
    if (name && SameName(*name, wanted)) return i;
  }
  return std::nullopt;
}

std::size_t ProfileFile::EndOfSection(std::size_t sectionLine) const {
  std::size_t i = sectionLine + 1;
  while (i < lines_.size() && !SectionName(lines_[i])) ++i;
  return i;
}

std::optional<std::size_t> ProfileFile::FindKey(std::size_t sectionLine,
                                                std::string_view key) const {
  const std::string_view wanted = Trim(key);
  const std::size_t end = EndOfSection(sectionLine);
  for (std::size_t i = sectionLine + 1; i < end; ++i) {
    const std::string_view line = Trim(lines_[i]);
    if (line.empty() || line.front() == ';') continue;
    const auto name = KeyName(lines_[i]);
    if (name && SameName(*name, wanted)) return i;
  }
  return std::nullopt;
}

std::string ProfileFile::ValueOf(std::size_t keyLine) const {
  const std::string_view line = lines_[keyLine];
  std::string_view value = Trim(line.substr(line.find('=') + 1));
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
    if (!lines_.empty() && !finalNewline_) finalNewline_ = true;
    lines_.push_back("[" + std::string(Trim(section)) + "]");
    lines_.push_back(std::move(line));
    finalNewline_ = true;
    return;
  }
  if (const auto keyLine = FindKey(*sectionLine, key)) {
    lines_[*keyLine] = std::move(line);
    return;
  }
  // A new key goes after the section's last non-blank line, so blank lines
  // that separate it from the next section stay where they are.
  std::size_t at = EndOfSection(*sectionLine);
  while (at > *sectionLine + 1 && Trim(lines_[at - 1]).empty()) --at;
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), std::move(line));
  if (at == lines_.size() - 1) finalNewline_ = true;
}

}  // namespace orbelune
