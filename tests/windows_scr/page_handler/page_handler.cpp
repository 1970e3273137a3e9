// Stands in a test's Wine prefix for the user's browser: registered there as
// the program that opens HTML pages, as "page_handler.exe RECORD PAGE". It
// writes the path of the page it was given into RECORD (UTF-8, written whole
// under another name and then renamed, so a reader never sees half of it).
#include <windows.h>

#include <string>

int wmain(int argc, wchar_t** argv) {
  if (argc != 3) return 2;
  const std::wstring record = argv[1], partial = record + L".partial";
  const std::wstring page = argv[2];
  char utf8[4 * MAX_PATH] = {};
  const int length = ::WideCharToMultiByte(CP_UTF8, 0, page.c_str(), static_cast<int>(page.size()),
                                           utf8, sizeof(utf8), nullptr, nullptr);
  HANDLE file = ::CreateFileW(partial.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return 1;
  DWORD written = 0;
  const bool ok = ::WriteFile(file, utf8, static_cast<DWORD>(length), &written, nullptr) != 0;
  ::CloseHandle(file);
  if (!ok || !::MoveFileExW(partial.c_str(), record.c_str(), MOVEFILE_REPLACE_EXISTING)) return 1;
  return 0;
}
