#include "platform/folders.h"

#include <filesystem>

#include "platform/win32/windows_api.h"

namespace orbelune {

// Each missing folder on the way, after the drive or share. A new folder
// takes the permissions of the one it is made in: under %APPDATA% those of
// the user's profile, which others cannot read.
std::optional<std::string> MakeFoldersFor(const std::string& filePath) {
  const std::size_t root = std::filesystem::path(filePath).root_path().string().size();
  for (std::size_t slash = filePath.find_first_of("\\/", root); slash != std::string::npos;
       slash = filePath.find_first_of("\\/", slash + 1)) {
    const std::wstring folder = win32::Wide(filePath.substr(0, slash));
    if (folder.empty() || ::CreateDirectoryW(folder.c_str(), nullptr)) continue;
    const DWORD code = ::GetLastError();
    if (code != ERROR_ALREADY_EXISTS) return win32::ErrorText(code);
    const DWORD attributes = ::GetFileAttributesW(folder.c_str());
    // A file where a folder should be: the path cannot be found beyond it.
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY))
      return win32::ErrorText(ERROR_PATH_NOT_FOUND);
  }
  return std::nullopt;
}

}  // namespace orbelune
