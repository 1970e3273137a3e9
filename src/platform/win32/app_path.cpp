#include "platform/app_path.h"

#include <filesystem>

#include "platform/win32/windows_api.h"

#include <knownfolders.h>
#include <shlobj.h>

namespace orbelune {

std::string DirectoryWithSeparator(const std::string& programFile) {
  std::string dir = std::filesystem::path(programFile).parent_path().string();
  // A drive's root directory ("C:\") already ends in the separator.
  if (dir.empty() || (dir.back() != '\\' && dir.back() != '/')) dir += '\\';
  return dir;
}

std::string ProgramDirectory() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length < path.size()) {
      path.resize(length);
      break;
    }
    path.resize(path.size() * 2);
  }
  return DirectoryWithSeparator(win32::Utf8(path.c_str(), static_cast<int>(path.size())));
}

std::string UserSettingsFolder() {
  wchar_t* folder = nullptr;
  std::string path;
  if (::SHGetKnownFolderPath(FOLDERID_RoamingAppData, 0, nullptr, &folder) == S_OK)
    path = win32::Utf8(folder) + "\\Orbelune";
  ::CoTaskMemFree(folder);
  if (path.empty()) path = (std::filesystem::temp_directory_path() / "Orbelune").string();
  return path;
}

}  // namespace orbelune
