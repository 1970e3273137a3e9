/*
 * Checks that SingleLineText leaves no line breaks: breaks and tabs become blanks, other control
 * characters vanish, and accented letters and the no-break space stay as they are.
 */
#include "setup/single_line_text.h"

#include <gtest/gtest.h>

namespace orbelune {
namespace {

TEST(SingleLineTextTest, LineBreaksBecomeBlanksAndControlCharactersGo) {
  // CR LF counts as one break and gives one blank, while two LFs give two. Some literals are split
  // after a hex escape, because a following letter such as the e of end would be read as part of
  // it.
  const struct { std::string in, out; } cases[] = {
      {"Hello\n[evil]\nPlayspeed=1", "Hello [evil] Playspeed=1"},
      {"a\r\nb\rc\n\nd", "a b c  d"},
      {"tab\there\vand\fthere", "tab here and there"},
      {"bell\x07 nul" + std::string(1, '\0') + " del\x7F" " esc\x1B.", "bell nul del esc."},
      {"next\xC2\x85line\xE2\x80\xA8para\xE2\x80\xA9" "end", "next line para end"},
      {"c1\xC2\x80\xC2\x9F.", "c1."},
      {"\xC3\xA9t\xC3\xA9 \xE2\x82\xAC \xC2\xA0ok", "\xC3\xA9t\xC3\xA9 \xE2\x82\xAC \xC2\xA0ok"},
      {"John Doe", "John Doe"},
  };
  for (const auto& c : cases) EXPECT_EQ(SingleLineText(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace orbelune
