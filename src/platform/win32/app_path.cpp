#include "platform/app_path.h"

#include <algorithm>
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

namespace {

// A folder's path as a comparable key: wide, lower case, ending in a separator.
std::wstring FolderKey(std::wstring path) {
  std::replace(path.begin(), path.end(), L'/', L'\\');
  if (path.empty() || path.back() != L'\\') path += L'\\';
  ::CharLowerBuffW(path.data(), static_cast<DWORD>(path.size()));
  return path;
}

std::wstring KnownFolder(REFKNOWNFOLDERID id) {
  wchar_t* folder = nullptr;
  std::wstring path;
  if (::SHGetKnownFolderPath(id, 0, nullptr, &folder) == S_OK) path = folder;
  ::CoTaskMemFree(folder);
  return path;
}

}  // namespace

// The Windows folder (System32, SysWOW64 ...) and the program folders, where
// screen savers are installed and only administrators write; and any folder
// marked read-only.
bool IsSystemFolder(const std::string& folder) {
  const std::wstring key = FolderKey(win32::Wide(folder));
  for (REFKNOWNFOLDERID id : {FOLDERID_Windows, FOLDERID_ProgramFiles, FOLDERID_ProgramFilesX86}) {
    const std::wstring system = KnownFolder(id);
    if (!system.empty() && key.starts_with(FolderKey(system))) return true;
  }
  const DWORD attributes = ::GetFileAttributesW(win32::Wide(folder).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY);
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
