#include "platform/help.h"

#include <algorithm>

#include "platform/win32/windows_api.h"

#include <shellapi.h>

namespace orbelune {

void RegisterHelpFile(std::vector<std::string> places) { HelpPlaces() = std::move(places); }

// The help file is an HTML page whatever its name ends in: it is opened as a
// file: address, which the desktop's browser shows.
bool ShowHelp() {
  const std::wstring path = win32::Wide(HelpFile());
  if (path.empty()) return false;
  std::wstring address = L"file:///" + path;
  std::replace(address.begin(), address.end(), L'\\', L'/');
  const auto result = reinterpret_cast<INT_PTR>(
      ::ShellExecuteW(nullptr, L"open", address.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
  return result > 32;
}

}  // namespace orbelune
