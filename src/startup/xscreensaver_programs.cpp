/*
 * Edits the daemon's settings file as lines of text. AddMode finds the "programs" resource with
 * ModeList, asks Lists whether the program is in it, and otherwise adds the new entry after its
 * last line; SettingsFromDefaults makes a first settings file out of the X resources. Two uses of
 * the backslash run through all of this: at the end of a line it continues the resource on the
 * next one, and the two characters \n inside the value separate the modes.
 */
#include "startup/xscreensaver_programs.h"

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

// Where the list starts and how many lines it has; npos when there is none.
std::pair<std::size_t, std::size_t> ModeList(const std::vector<std::string>& lines) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (ResourceName(lines[i]) != "programs") continue;
    // The list ends at the first line that does not continue, or with the file: a first line at
    // index 3 with two continued lines gives {3, 3}.
    std::size_t last = i;
    while (last + 1 < lines.size() && Continues(lines[last])) ++last;
    return {i, last - i + 1};
  }
  return {std::string::npos, 0};
}

// The program file name that a mode of the list runs: the list's value
// split at \n gives the modes, each "[-] [visual:] ["Name"] command ...".
std::string ProgramOf(std::string_view mode) {
  mode = TrimLeft(mode);
  if (mode.starts_with('-')) mode = TrimLeft(mode.substr(1));
  // A visual is a first word that ends in a colon. The test for a quote keeps a mode name such as
  // "Warp: blue" from being taken for one.
  const auto firstWord = mode.substr(0, mode.find_first_of(" \t"));
  if (firstWord.ends_with(':') && !firstWord.starts_with('"')) mode = TrimLeft(mode.substr(firstWord.size()));
  if (mode.starts_with('"')) {
    const auto close = mode.find('"', 1);
    // A name without its closing quote leaves no command, so the result is empty.
    mode = close == std::string_view::npos ? std::string_view{} : TrimLeft(mode.substr(close + 1));
  }
  std::string_view command;
  // A quoted command may hold blanks, as ShellWord writes it: '/opt/my apps/foo' --root gives foo.
  if (mode.starts_with('\'')) {
    const auto close = mode.find('\'', 1);
    command = mode.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1);
  } else {
    command = mode.substr(0, mode.find_first_of(" \t"));
  }
  // Only the file name counts, so a mode listed with its full path matches one listed by name.
  const auto slash = command.rfind('/');
  return std::string(slash == std::string_view::npos ? command : command.substr(slash + 1));
}

bool Lists(const std::vector<std::string>& block, const std::string& program) {
  std::string value;
  for (std::size_t i = 0; i < block.size(); ++i) {
    std::string_view line = TrimRight(block[i]);
    // Only the first line carries the resource name, and ModeList chose it for its colon.
    if (i == 0) line = line.substr(line.find(':') + 1);
    if (line.ends_with('\\')) line.remove_suffix(1);
    value += line;
  }
  for (std::size_t start = 0; start < value.size();) {
    // This looks for a backslash and the letter n, not for a newline. For the last mode `end` is
    // npos, and substr cuts the huge length down to what is left.
    const auto end = value.find("\\n", start);
    if (ProgramOf(std::string_view(value).substr(start, end - start)) == program) return true;
    if (end == std::string::npos) break;
    start = end + 2;
  }
  return false;
}

}  // namespace

std::optional<std::string> AddMode(const std::string& settings, const std::string& entry,
                                   const std::string& program, const std::string& defaults) {
  std::vector<std::string> lines = Lines(settings);
  auto [start, count] = ModeList(lines);
  if (start == std::string::npos) {
    const std::vector<std::string> fromDefaults = Lines(defaults);
    const auto [defaultStart, defaultCount] = ModeList(fromDefaults);
    if (defaultStart == std::string::npos) {
      lines.push_back("programs:");
    } else {
      lines.insert(lines.end(), fromDefaults.begin() + static_cast<std::ptrdiff_t>(defaultStart),
                   fromDefaults.begin() + static_cast<std::ptrdiff_t>(defaultStart + defaultCount));
    }
    // The list now ends the file. When the defaults have none either, defaultCount is 0 although
    // one line was added, hence the 1.
    start = lines.size() - (defaultStart == std::string::npos ? 1 : defaultCount);
    count = lines.size() - start;
  }
  const std::vector<std::string> block(lines.begin() + static_cast<std::ptrdiff_t>(start),
                                       lines.begin() + static_cast<std::ptrdiff_t>(start + count));
  // Decided before any line is altered, so a listed program leaves the text untouched.
  if (Lists(block, program)) return std::nullopt;

  // `last` and `value` point into `lines`; the insert below may move its elements, so neither may
  // be used after it.
  std::string& last = lines[start + count - 1];
  last = std::string(TrimRight(last));
  // A separator is added only after a mode that lacks one. "programs: foo --root" becomes
  // "programs: foo --root \n\", while a bare "programs:" gets just the continuation.
  const std::string_view value = TrimLeft(std::string_view(last).substr(count == 1 ? last.find(':') + 1 : 0));
  if (value.empty() || value.ends_with("\\n"))
    last += "\t\\";
  else
    last += " \\n\\";
  // The entry ends without a backslash, so it closes the list and the next line stays a resource
  // of its own.
  lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(start + count),
               "\t\t\t\t" + entry + "\t\t\t    \\n");
  return Joined(lines);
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
