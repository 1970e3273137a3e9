#include "platform/profile.h"

#include <vector>

#include "platform/win32/windows_api.h"

namespace orbelune {
namespace {
// The first `limit` bytes, moved back so that a UTF-8 character is never cut.
std::string CutUtf8(std::string value, std::size_t limit) {
  if (value.size() <= limit) return value;
  std::size_t end = limit;
  while (end > 0 && (static_cast<unsigned char>(value[end]) & 0xC0) == 0x80) --end;
  value.resize(end);
  return value;
}
}  // namespace

// The system's own profile functions. Names and values are read and written
// in UTF-8, the program's text (its manifest makes UTF-8 the process's code
// page; in a process without it, plain ASCII reads the same either way).
std::string GetPrivateProfileStringA(std::string_view section, std::string_view key,
                                     std::string_view defaultText, std::size_t bufferSize,
                                     const std::string& path) {
  if (bufferSize == 0) return {};
  // A few bytes more than the caller's buffer, so that a value cut by the
  // system can still be cut again at a whole character.
  std::vector<char> buffer(bufferSize + 4, '\0');
  const DWORD length = ::GetPrivateProfileStringA(
      std::string(section).c_str(), std::string(key).c_str(), std::string(defaultText).c_str(),
      buffer.data(), static_cast<DWORD>(buffer.size()), path.c_str());
  return CutUtf8(std::string(buffer.data(), length), bufferSize - 1);
}

std::optional<ProfileWriteError> WritePrivateProfileStringA(std::string_view section,
                                                            std::string_view key,
                                                            std::string_view value,
                                                            const std::string& path) {
  ::SetLastError(ERROR_SUCCESS);
  if (::WritePrivateProfileStringA(std::string(section).c_str(), std::string(key).c_str(),
                                   std::string(value).c_str(), path.c_str())) {
    return std::nullopt;
  }
  const DWORD code = ::GetLastError();
  return ProfileWriteError{path, win32::ErrorText(code == ERROR_SUCCESS ? ERROR_WRITE_FAULT : code)};
}

}  // namespace orbelune
