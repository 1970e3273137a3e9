#include "platform/help.h"

#include "platform/screen_saver_window.h"
#include "platform/win32/windows_api.h"

#include <shellapi.h>

namespace orbelune {
namespace {

// The help page is HTML, but it is named orbelune.hlp, and the system opens
// that name with its old help viewer, which today's Windows no longer has
// (and which could not read a web page anyway). So the page is shown from a
// fresh copy named .html in the user's temporary folder: every browser
// takes that name for what it is. Where no copy can be made, the page
// itself is opened, still as an HTML page.
std::wstring PageToOpen(const std::wstring& page) {
  wchar_t temp[MAX_PATH + 1] = {};
  const DWORD length = ::GetTempPathW(MAX_PATH + 1, temp);
  if (length == 0 || length > MAX_PATH) return page;
  const std::wstring folder = std::wstring(temp) + L"Orbelune";
  ::CreateDirectoryW(folder.c_str(), nullptr);
  const std::wstring copy = folder + L"\\orbelune-help.html";
  // A copy of a read-only page is read-only too, and would refuse the next one.
  ::SetFileAttributesW(copy.c_str(), FILE_ATTRIBUTE_NORMAL);
  if (!::CopyFileW(page.c_str(), copy.c_str(), FALSE)) return page;
  ::SetFileAttributesW(copy.c_str(), FILE_ATTRIBUTE_NORMAL);
  return copy;
}

}  // namespace

void RegisterHelpFile(std::vector<std::string> places) { HelpPlaces() = std::move(places); }

// Opened by whatever the user chose for HTML pages: their browser. Where
// nothing is, the system's own dialog offers to choose a program.
bool ShowHelp() {
  if (ScreenSaverRunning()) return false;
  const std::wstring page = win32::Wide(HelpFile());
  if (page.empty()) return false;
  const std::wstring shown = PageToOpen(page);
  SHELLEXECUTEINFOW info{};
  info.cbSize = sizeof(info);
  info.fMask = SEE_MASK_CLASSNAME | SEE_MASK_NOASYNC;
  info.lpClass = L".html";
  info.lpVerb = L"open";
  info.lpFile = shown.c_str();
  info.nShow = SW_SHOWNORMAL;
  ::ShellExecuteExW(&info);
  return true;
}

}  // namespace orbelune
