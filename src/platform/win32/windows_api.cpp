/*
 * Converts text between UTF-8 and the API's wide form, calling each conversion once to measure and
 * once to write, and builds readable error messages on top of that.
 */
#include "platform/win32/windows_api.h"

namespace orbelune::win32 {

std::wstring Wide(const std::string& text) {
  // The API treats a size of 0 as an error, so empty text is answered here.
  if (text.empty()) return {};
  const int size = static_cast<int>(text.size());
  const int length = ::MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  ::MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), length);
  return wide;
}

std::string Utf8(const wchar_t* text, int length) {
  if (text == nullptr || length == 0) return {};
  const int size = ::WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
  if (size <= 0) return {};
  std::string utf8(static_cast<std::size_t>(size), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, text, length, utf8.data(), size, nullptr, nullptr);
  // With a length of -1 the API also converts the terminator: "ab" gives 3 bytes, of which the
  // last is removed.
  if (length < 0 && !utf8.empty() && utf8.back() == '\0') utf8.pop_back();
  return utf8;
}

std::string ErrorText(unsigned long code) {
  // With FORMAT_MESSAGE_ALLOCATE_BUFFER the system stores a pointer to its own buffer here, hence
  // the cast; LocalFree releases it.
  wchar_t* buffer = nullptr;
  const DWORD length = ::FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, code, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
  std::string text = length > 0 ? Utf8(buffer, static_cast<int>(length))
                                 : "system error " + std::to_string(code);
  ::LocalFree(buffer);
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' '))
    text.pop_back();
  return text;
}

}  // namespace orbelune::win32
