#include "startup/command_line.h"

#include <cctype>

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

HWND SettingsOwnerOf(const std::string& argumentText) {
  if (SwitchOf(argumentText) != "/C") return 0;
  std::string rest = argumentText.substr(2);
  if (!rest.empty() && rest.front() == ':') rest.erase(0, 1);
  return static_cast<HWND>(ToInt32(NumericPrefix(rest)));
}

HWND PasswordParentOf(const std::string& argumentText) {
  const std::string rest = argumentText.size() > 2 ? argumentText.substr(2) : std::string();
  return static_cast<HWND>(ToInt32(NumericPrefix(rest)));
}

}  // namespace orbelune
