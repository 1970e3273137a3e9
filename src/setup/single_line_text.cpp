/*
 * Walks the text once from the front, taking off the bytes dealt with in each round, and tests for
 * breaks that become blanks before the wider control ranges that would drop them.
 */
#include "setup/single_line_text.h"

namespace orbelune {
namespace {

constexpr std::string_view kNextLine = "\xC2\x85";
constexpr std::string_view kLineSeparator = "\xE2\x80\xA8";
constexpr std::string_view kParagraphSeparator = "\xE2\x80\xA9";

bool IsBreakOrTab(char c) {
  return c == '\n' || c == '\r' || c == '\v' || c == '\f' || c == '\t';
}

bool IsC0OrDelete(unsigned char c) { return c < 0x20 || c == 0x7F; }

// U+0080 .. U+009F, two bytes in UTF-8.
bool IsC1(std::string_view rest) {
  return rest.size() >= 2 && static_cast<unsigned char>(rest[0]) == 0xC2 &&
         static_cast<unsigned char>(rest[1]) >= 0x80 && static_cast<unsigned char>(rest[1]) <= 0x9F;
}

}  // namespace

std::string SingleLineText(std::string_view text) {
  std::string line;
  line.reserve(text.size());
  while (!text.empty()) {
    const char c = text.front();
    // Tested before the single breaks, or "a\r\nb" would get two blanks.
    if (text.starts_with("\r\n")) {
      line += ' ';
      text.remove_prefix(2);
    } else if (IsBreakOrTab(c)) {
      line += ' ';
      text.remove_prefix(1);
    } else if (IsC0OrDelete(static_cast<unsigned char>(c))) {
      text.remove_prefix(1);
    } else if (text.starts_with(kNextLine) || text.starts_with(kLineSeparator) ||
               text.starts_with(kParagraphSeparator)) {
      line += ' ';
      // Both separators are three bytes long, so one size serves for either.
      text.remove_prefix(text.starts_with(kNextLine) ? kNextLine.size() : kLineSeparator.size());
    } else if (IsC1(text)) {
      text.remove_prefix(2);
    } else {
      // Longer characters pass through byte by byte; their later bytes are 0x80 to 0xBF, so no
      // test above matches inside one.
      line += c;
      text.remove_prefix(1);
    }
  }
  return line;
}

}  // namespace orbelune
