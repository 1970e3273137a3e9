#pragma once
// The message is one line of the settings file: a line break pasted into it
// becomes a blank, as in other one-line boxes, and a control character that
// cannot be shown is dropped.
#include <string>
#include <string_view>

namespace orbelune {

// UTF-8 in, UTF-8 out: CR LF, CR, LF, VT, FF, NEL and the Unicode line and
// paragraph separators become one blank each (a CR LF pair one blank), a tab
// a blank; other C0 and C1 control characters and DEL are dropped.
std::string SingleLineText(std::string_view text);

}  // namespace orbelune
