#include "startup/xscreensaver_programs.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <string_view>
#include <vector>

namespace orbelune {
namespace {

// Lines and Joined undo each other, except that a last line without a newline gets one.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// isspace is undefined for a negative char, so each byte is cast to unsigned first.
std::string_view TrimRight(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return text;
}

std::string_view TrimLeft(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  return text;
}

// Blanks after the backslash are ignored, as they are where Lists and AddMode trim a line.
bool Continues(std::string_view line) { return TrimRight(line).ends_with('\\'); }

// The resource that `line` starts ("name: value"), or empty.
std::string ResourceName(std::string_view line) {
  line = TrimLeft(line);
  const auto colon = line.find(':');
  if (colon == std::string_view::npos) return {};
  const std::string_view name = TrimRight(line.substr(0, colon));
  // A blank inside the name means that the colon belongs to something else, as in the mode line "-
  // GL: foo --root".
  if (name.empty() || name.find_first_of(" \t") != std::string_view::npos) return {};
  return std::string(name);
}

// One resource as the daemon reads it: a line and the lines that a
// backslash at the end of each continues it onto, as offsets in the text.
struct LogicalLine {
  std::size_t begin = 0;
  std::size_t lastLine = 0;  // where its last line starts
  std::size_t end = 0;       // the end of its last line, before the line break
  bool openAtEnd = false;    // the text ends in a line that a backslash continues
};

// The text's resources in order; a comment line is one of its own.
std::vector<LogicalLine> LogicalLines(std::string_view text) {
  std::vector<LogicalLine> lines;
  std::size_t at = 0;
  while (at < text.size()) {
    LogicalLine line{at, at, at, false};
    const bool comment = text[at] == '!' || text[at] == '#';
    for (;;) {
      const std::size_t newline = text.find('\n', line.lastLine);
      line.end = newline == std::string_view::npos ? text.size() : newline;
      const bool continues =
          !comment && Continues(text.substr(line.lastLine, line.end - line.lastLine));
      if (!continues || newline == std::string_view::npos) {
        line.openAtEnd = continues;
        break;
      }
      line.lastLine = newline + 1;
      if (line.lastLine == text.size()) {
        line.openAtEnd = true;
        line.end = text.size();
        break;
      }
    }
    lines.push_back(line);
    at = line.end + 1;
  }
  return lines;
}

// The value of a resource as the daemon joins it: after the name and colon,
// each line without the backslash that continues it.
std::string JoinedValue(std::string_view text, const LogicalLine& line) {
  std::string value;
  for (std::size_t at = line.begin;;) {
    const std::size_t stop = std::min(text.find('\n', at), line.end);
    std::string_view part = text.substr(at, stop - at);
    if (at == line.begin) part.remove_prefix(part.find(':') + 1);
    const std::string_view trimmed = TrimRight(part);
    if (trimmed.ends_with('\\')) part = trimmed.substr(0, trimmed.size() - 1);
    value += part;
    if (stop >= line.end) return value;
    at = stop + 1;
  }
}

// The daemon's list of modes in `text`, if there is one.
std::optional<LogicalLine> ModeList(std::string_view text) {
  for (const LogicalLine& line : LogicalLines(text))
    if (ResourceName(text.substr(line.begin, line.end - line.begin)) == "programs") return line;
  return std::nullopt;
}
// The program file name that a mode of the list runs: the list's value
// split at \n gives the modes, each "[-] [visual:] ["Name"] command ...".
std::string ProgramOf(std::string_view mode) {
  mode = TrimLeft(mode);
  if (mode.starts_with('-')) mode = TrimLeft(mode.substr(1));
  const auto firstWord = mode.substr(0, mode.find_first_of(" \t"));
  if (firstWord.ends_with(':') && !firstWord.starts_with('"')) mode = TrimLeft(mode.substr(firstWord.size()));
  if (mode.starts_with('"')) {
    const auto close = mode.find('"', 1);
    mode = close == std::string_view::npos ? std::string_view{} : TrimLeft(mode.substr(close + 1));
  }
  std::string_view command;
  if (mode.starts_with('\'')) {
    const auto close = mode.find('\'', 1);
    command = mode.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1);
  } else {
    command = mode.substr(0, mode.find_first_of(" \t"));
  }
  const auto slash = command.rfind('/');
  return std::string(slash == std::string_view::npos ? command : command.substr(slash + 1));
}

bool Lists(const std::string& value, const std::vector<std::string>& programs) {
  for (std::size_t start = 0; start < value.size();) {
    const auto end = value.find("\\n", start);
    const std::string program = ProgramOf(std::string_view(value).substr(start, end - start));
    for (const std::string& name : programs)
      if (!program.empty() && program == name) return true;
    if (end == std::string::npos) break;
    start = end + 2;
  }
  return false;
}

// `text` with `entry` as the last mode of its list `list`: the list's last
// line is continued onto a line of the entry (after the separator \n that
// the list's last mode still lacks); every other byte stays as it was.
std::string Appended(const std::string& text, const LogicalLine& list, const std::string& entry) {
  const std::string joined = JoinedValue(text, list);
  const std::string_view value = TrimRight(joined);
  const bool separated = TrimLeft(value).empty() || value.ends_with("\\n");
  const std::string line = "\t\t\t\t" + entry + "\t\t\t    \\n";
  if (list.openAtEnd) {
    // The file ends in a line that continues the list: the entry follows it.
    const std::string head = text.ends_with('\n') ? text : text + '\n';
    return head + (separated ? "" : "\t\t\t\t\\n\\\n") + line + "\n";
  }
  const std::string rest = list.end < text.size() ? text.substr(list.end) : std::string("\n");
  return text.substr(0, list.end) + (separated ? "\t\\\n" : " \\n\\\n") + line + rest;
}

}  // namespace

std::optional<std::string> AddMode(const std::string& settings, const std::string& entry,
                                   const std::vector<std::string>& programs,
                                   const std::string& defaults) {
  std::string text = settings;
  std::optional<LogicalLine> list = ModeList(text);
  if (!list) {
    // The daemon's own list, after everything the file holds; a resource
    // that the file's last line leaves open ends at a blank line first.
    const std::optional<LogicalLine> theirs = ModeList(defaults);
    if (!text.empty() && !text.ends_with('\n')) text += '\n';
    const std::vector<LogicalLine> lines = LogicalLines(text);
    if (!lines.empty() && lines.back().openAtEnd) text += '\n';
    text += theirs ? defaults.substr(theirs->begin, theirs->end - theirs->begin) + "\n"
                   : std::string("programs:\n");
    list = ModeList(text);
  }
  if (Lists(JoinedValue(text, *list), programs)) return std::nullopt;
  return Appended(text, *list, entry);
}

std::string SettingsFromDefaults(const std::string& appDefaults) {
  std::vector<std::string> kept{"# XScreenSaver Preferences File",
                                "# Made from xscreensaver's defaults by orbelune --add-to-xscreensaver"};
  bool keeping = false;
  bool continued = false;
  for (const std::string& line : Lines(appDefaults)) {
    // Continued lines come first: one that starts with #, ! or * is part of a value here, not a
    // comment or a new resource.
    if (continued) {
      if (keeping) kept.push_back(line);
      continued = Continues(line);
      continue;
    }
    keeping = false;
    std::string_view text = line;
    if (text.starts_with('!') || text.starts_with('#')) continue;
    // Both ways of addressing the whole program lose their prefix: "*timeout: 0:10" and
    // "XScreenSaver.timeout: 0:10" are each kept as "timeout: 0:10".
    if (text.starts_with('*'))
      text.remove_prefix(1);
    else if (text.starts_with("XScreenSaver."))
      text.remove_prefix(13);
    else
      continue;
    const std::string name = ResourceName(text);
    // Set before the name is judged, so that the continued lines of a resource left out are
    // skipped with it.
    continued = Continues(line);
    // A name with a dot or a star belongs to a dialog or to one mode.
    if (name.empty() || name.find_first_of(".*") != std::string::npos) continue;
    keeping = true;
    kept.push_back(std::string(TrimLeft(text)));
  }
  return Joined(kept);
}

std::string ShellWord(const std::string& path) {
  if (!path.empty() && path.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
                                              "0123456789/._+-") == std::string::npos)
    return path;
  std::string word = "'";
  // An apostrophe cannot stand inside single quotes, so the quotes are closed, an escaped one is
  // added and they are opened again: it's becomes 'it'\''s'. An empty path becomes ''.
  for (const char c : path) word += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return word + "'";
}

}  // namespace orbelune
