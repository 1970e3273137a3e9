#pragma once
// ShellExecuteA, for the one thing the program asks of it: opening a web page
// in the desktop's default browser. No shell or command is ever run; only
// http and https addresses are opened.
#include <cstdint>
#include <string_view>

#include "platform/window_handle.h"

namespace orbelune {

inline constexpr int SW_SHOWNORMAL = 1;

// Results at or below 32 are failures, as the system reports them.
inline constexpr std::int32_t SE_ERR_FNF = 2;           // not a web address we open
inline constexpr std::int32_t SE_ERR_ACCESSDENIED = 5;  // a scheme other than http(s)
inline constexpr std::int32_t SE_ERR_NOASSOC = 31;      // no browser, or a verb other than "open"
inline constexpr std::int32_t kShellExecuteDone = 42;

// Opens `file`, an http or https address, with the verb "open" (or none) and
// no parameters; the parent, directory and show command do not matter to a
// browser. Returns a value above 32 when the browser was asked to open it.
std::int32_t ShellExecuteA(HWND parent, std::string_view verb, std::string_view file,
                           std::string_view parameters, std::string_view directory,
                           int showCommand);

}  // namespace orbelune
