// F1 in orbelune.scr: help in the settings dialog, one more key in the show.
// The help page opens in the program the system has for HTML pages: here a
// program of the test's own, registered in the test's prefix. A
// copy of the program in a folder of its own has no help file beside it, so
// F1 says where it looked (and opens no browser).
#include <gtest/gtest.h>

#include <algorithm>
#include <cwctype>
#include <string>

#include "scr_process.h"

namespace orbelune::test {
namespace {

constexpr double kStart = 60;  // seconds for a program to come up
constexpr double kEnd = 30;

// The test's page handler as the program for HTML pages (in the test's own
// prefix, whose classes are the system's; the earlier program, if any, is
// put back with the object), and the page it was last given.
class PageHandler {
 public:
  PageHandler() {
    wchar_t temp[MAX_PATH] = {};
    ::GetTempPathW(MAX_PATH, temp);
    record_ = std::wstring(temp) + L"orbelune-page-" + std::to_wstring(::GetCurrentProcessId());
    ::DeleteFileW(record_.c_str());
    hadType_ = ReadDefault(kType, earlier_);
    const std::wstring command =
        L"\"" + FromBuild(ORBELUNE_PAGE_HANDLER) + L"\" \"" + record_ + L"\" \"%1\"";
    registered_ = SetDefault(kType, kProgId) &&
                  SetDefault(std::wstring(kProgId) + L"\\shell\\open\\command", command);
  }
  ~PageHandler() {
    ::RegDeleteTreeW(HKEY_CLASSES_ROOT, kProgId);
    if (hadType_)
      SetDefault(kType, earlier_);
    else
      ::RegDeleteTreeW(HKEY_CLASSES_ROOT, kType);
    ::DeleteFileW(record_.c_str());
  }
  PageHandler(const PageHandler&) = delete;
  PageHandler& operator=(const PageHandler&) = delete;

  bool Registered() const { return registered_; }
  // The path of the page the handler was started with, waiting up to
  // `seconds` for it; empty when it was not started.
  std::wstring Received(double seconds) const {
    const DWORD end = ::GetTickCount() + static_cast<DWORD>(seconds * 1000);
    while (::GetFileAttributesW(record_.c_str()) == INVALID_FILE_ATTRIBUTES) {
      if (static_cast<LONG>(::GetTickCount() - end) >= 0) return {};
      PumpFor(0.1);
    }
    const std::string utf8 = FileBytes(record_);
    std::wstring path(utf8.size(), L'\0');
    path.resize(static_cast<std::size_t>(::MultiByteToWideChar(
        CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), path.data(),
        static_cast<int>(path.size()))));
    return path;
  }

 private:
  static constexpr const wchar_t* kType = L".html";
  static constexpr const wchar_t* kProgId = L"OrbeluneTestPage";

  static bool ReadDefault(const std::wstring& key, std::wstring& value) {
    wchar_t data[256] = {};
    DWORD size = sizeof(data) - sizeof(wchar_t);
    if (::RegGetValueW(HKEY_CLASSES_ROOT, key.c_str(), nullptr, RRF_RT_REG_SZ, nullptr, data,
                       &size) != ERROR_SUCCESS)
      return false;
    value = data;
    return true;
  }
  static bool SetDefault(const std::wstring& key, const std::wstring& value) {
    HKEY handle = nullptr;
    if (::RegCreateKeyExW(HKEY_CLASSES_ROOT, key.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr,
                          &handle, nullptr) != ERROR_SUCCESS)
      return false;
    const LSTATUS status =
        ::RegSetValueExW(handle, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                         static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
    ::RegCloseKey(handle);
    return status == ERROR_SUCCESS;
  }

  std::wstring record_, earlier_;
  bool hadType_ = false, registered_ = false;
};

std::wstring Lower(std::wstring text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](wchar_t c) { return static_cast<wchar_t>(std::towlower(c)); });
  return text;
}

// The system would open orbelune.hlp with its old help viewer, which today's
// Windows lacks: the page must reach the browser as what it is, HTML.
TEST(ScrHelp, F1InTheSettingsDialogOpensTheHelpPageInTheUsersBrowser) {
  const PageHandler browser;
  ASSERT_TRUE(browser.Registered());
  ScrProcess setup("/c");  // the build's program, its help page beside it
  const HWND dialog = WaitForWindow(L"Orbelune Setup", kStart);
  ASSERT_NE(dialog, nullptr);
  ::PostMessageW(dialog, WM_KEYDOWN, VK_F1, 0);
  const std::wstring page = browser.Received(kStart);
  ASSERT_FALSE(page.empty()) << "the browser was not asked to open anything";
  std::wstring help = ScrProcess::BuiltProgram();
  help.replace(help.rfind(L'\\') + 1, std::wstring::npos, L"orbelune.hlp");
  const std::string shown = FileBytes(page), expected = FileBytes(help);
  EXPECT_FALSE(expected.empty());
  EXPECT_EQ(shown, expected) << "the browser got another file than the help page";
  EXPECT_TRUE(Lower(page).ends_with(L".html")) << "a browser must see an HTML page";
  EXPECT_EQ(::FindWindowW(nullptr, L"Orbelune Help"), nullptr) << "the help was found";
  ::PostMessageW(dialog, WM_CLOSE, 0, 0);
  EXPECT_TRUE(setup.EndsWithin(kEnd));
  EXPECT_EQ(setup.ExitCode(), 0u);
}

TEST(ScrHelp, F1InTheSettingsDialogSaysWhereTheHelpFileWasLookedFor) {
  LoneCopy copy;
  ASSERT_TRUE(copy.Copied());
  ScrProcess setup("/c", copy.Program());
  const HWND dialog = WaitForWindow(L"Orbelune Setup", kStart);
  ASSERT_NE(dialog, nullptr);
  ::PostMessageW(dialog, WM_KEYDOWN, VK_F1, 0);
  const HWND box = WaitForWindow(L"Orbelune Help", kStart);
  ASSERT_NE(box, nullptr) << "F1 opened nothing";
  const std::wstring wide = MessageBoxPrompt(box, kStart);
  const std::string prompt(wide.begin(), wide.end());  // the test's paths are ASCII
  EXPECT_NE(prompt.find(copy.Folder() + "\\orbelune.hlp"), std::string::npos) << prompt;
  EXPECT_EQ(prompt.find("man orbelune"), std::string::npos) << "no manual page on Windows";
  ::PostMessageW(box, WM_COMMAND, IDOK, 0);
  for (int i = 0; i < kEnd * 10 && ::IsWindow(box); ++i) PumpFor(0.1);
  EXPECT_FALSE(::IsWindow(box));
  // The close box closes the dialog without saving.
  ::PostMessageW(dialog, WM_CLOSE, 0, 0);
  EXPECT_TRUE(setup.EndsWithin(kEnd));
  EXPECT_EQ(setup.ExitCode(), 0u);
}

TEST(ScrHelp, F1EndsTheShowLikeAnyKeyAndOpensNoHelp) {
  LoneCopy copy;
  ASSERT_TRUE(copy.Copied());
  ScrProcess show("/s", copy.Program());
  const HWND window = WaitForWindow(L"Orbelune", kStart);
  ASSERT_NE(window, nullptr);
  PumpFor(2);
  ::PostMessageW(window, WM_KEYDOWN, VK_F1, 0);
  EXPECT_TRUE(show.EndsWithin(kEnd));
  EXPECT_EQ(show.ExitCode(), 0u);
  EXPECT_EQ(::FindWindowW(nullptr, L"Orbelune Help"), nullptr);
}

}  // namespace
}  // namespace orbelune::test
