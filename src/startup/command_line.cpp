#include "startup/command_line.h"

#include <cctype>
#include <cstdlib>

#include "core/convert.h"
#include "core/runtime_error.h"

namespace orbelune {

std::string ArgumentText(const std::vector<std::string>& args) {
  std::string text;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (i) text += ' ';
    text += args[i];
  }
  return text;
}

std::string SwitchOf(const std::string& argumentText) {
  std::string s = argumentText.substr(0, 2);
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

HWND PreviewHandleOf(const std::string& argumentText) {
  if (argumentText.size() < 3) throw RuntimeError(kInvalidCall);
  return static_cast<HWND>(ToInt32(ToNumber(argumentText.substr(3))));
}

HWND PasswordParentOf(const std::string& argumentText) {
  const std::string rest = argumentText.size() > 2 ? argumentText.substr(2) : std::string();
  return static_cast<HWND>(ToInt32(NumericPrefix(rest)));
}

HWND ParseWindowId(const std::string& text) {
  if (text.empty()) return 0;
  char* end = nullptr;
  const unsigned long long value = std::strtoull(text.c_str(), &end, 0);
  if (*end != '\0' || value > 0xFFFFFFFFull) return 0;
  return static_cast<HWND>(value);
}

std::optional<DaemonRequest> DaemonRequestOf(const std::vector<std::string>& args) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--root" || args[i] == "-root") {
      const char* env = std::getenv("XSCREENSAVER_WINDOW");
      return DaemonRequest{env ? ParseWindowId(env) : 0};
    }
    if ((args[i] == "-window-id" || args[i] == "--window-id") && i + 1 < args.size())
      return DaemonRequest{ParseWindowId(args[i + 1])};
  }
  return std::nullopt;
}

bool IsRecordRequest(const std::vector<std::string>& args) {
  return !args.empty() && args[0] == "--record";
}

}  // namespace orbelune
