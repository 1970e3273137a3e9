#include "platform/shell.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "platform/win32/windows_api.h"

#include <shellapi.h>

namespace orbelune {
namespace {

std::string Lower(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return text;
}

// An http or https address with a host and nothing a shell or a handler
// could read as more than one address: no blanks, quotes or control bytes.
std::int32_t Refusal(std::string_view address) {
  const std::string lower = Lower(address);
  const bool http = lower.rfind("http://", 0) == 0, https = lower.rfind("https://", 0) == 0;
  if (lower.find("://") == std::string::npos) return SE_ERR_FNF;
  if (!http && !https) return SE_ERR_ACCESSDENIED;
  const std::string_view rest = address.substr(http ? 7 : 8);
  if (rest.empty() || rest.front() == '/' || rest.front() == '?' || rest.front() == '#')
    return SE_ERR_FNF;
  for (unsigned char c : address)
    if (c <= ' ' || c == '"' || c == '\'' || c == '<' || c == '>' || c == '`' || c == 0x7F)
      return SE_ERR_FNF;
  return 0;
}

}  // namespace

std::int32_t ShellExecuteA(HWND parent, std::string_view verb, std::string_view file,
                           std::string_view parameters, std::string_view, int showCommand) {
  if (!verb.empty() && Lower(verb) != "open") return SE_ERR_NOASSOC;
  if (!parameters.empty()) return SE_ERR_FNF;
  const std::string_view address = Trimmed(file);
  if (const std::int32_t refused = Refusal(address)) return refused;
  // The address goes to the system as one argument; no command line is built.
  const auto result = reinterpret_cast<INT_PTR>(
      ::ShellExecuteW(win32::Native(parent), L"open", win32::Wide(std::string(address)).c_str(),
                      nullptr, nullptr, showCommand));
  return static_cast<std::int32_t>(result > 32 ? kShellExecuteDone : result);
}

}  // namespace orbelune
