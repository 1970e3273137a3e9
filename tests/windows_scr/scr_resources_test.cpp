// What the system shows about orbelune.scr: the name in its screen-saver list
// (string 1), the file's icon and its version record; and the owner of the
// box that /a HWND shows. (The icon of its windows, as the desktop gets it,
// is checked by installer_e2e.sh.)
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "scr_process.h"

namespace orbelune::test {
namespace {

constexpr double kStart = 60;  // seconds for a program to come up
constexpr double kEnd = 30;

// The program's file loaded for its resources only.
class Resources {
 public:
  Resources()
      : module_(::LoadLibraryExW(ScrProcess::BuiltProgram().c_str(), nullptr,
                                 LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE)) {}
  ~Resources() {
    if (module_ != nullptr) ::FreeLibrary(module_);
  }
  Resources(const Resources&) = delete;
  Resources& operator=(const Resources&) = delete;
  HMODULE get() const { return module_; }

 private:
  HMODULE module_;
};

// RT_GROUP_ICON, in the wide form the W calls take.
const LPCWSTR kGroupIcon = MAKEINTRESOURCEW(14);

// The first name of a kind (an id, as the program's resources are numbered).
BOOL CALLBACK FirstName(HMODULE, LPCWSTR, LPWSTR name, LONG_PTR found) {
  *reinterpret_cast<LPWSTR*>(found) = name;
  return FALSE;
}

// The side lengths of the images of the file's first icon group (the one
// Explorer shows), as its directory lists them (256 is written as 0).
std::set<int> IconSizes(HMODULE module) {
  LPWSTR group = nullptr;
  ::EnumResourceNamesW(module, kGroupIcon, &FirstName, reinterpret_cast<LONG_PTR>(&group));
  if (group == nullptr) return {};
  HRSRC found = ::FindResourceW(module, group, kGroupIcon);
  if (found == nullptr) return {};
  const auto* bytes = static_cast<const BYTE*>(::LockResource(::LoadResource(module, found)));
  const int count = bytes[4] | bytes[5] << 8;
  std::set<int> sizes;
  for (int i = 0; i < count; ++i) {
    const BYTE width = bytes[6 + 14 * i];  // GRPICONDIRENTRY: 14 bytes, width first
    sizes.insert(width == 0 ? 256 : width);
  }
  return sizes;
}

// How many pixels an icon covers: those that are the same whether it is drawn
// on white or on black.
int CoveredPixels(HICON icon, int size) {
  std::vector<std::uint32_t> onWhite, onBlack;
  for (auto [background, pixels] : {std::pair{WHITE_BRUSH, &onWhite}, {BLACK_BRUSH, &onBlack}}) {
    HDC screen = ::GetDC(nullptr);
    HDC memory = ::CreateCompatibleDC(screen);
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), size, -size, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HBITMAP bitmap = ::CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = ::SelectObject(memory, bitmap);
    const RECT all{0, 0, size, size};
    ::FillRect(memory, &all, static_cast<HBRUSH>(::GetStockObject(background)));
    ::DrawIconEx(memory, 0, 0, icon, size, size, 0, nullptr, DI_NORMAL);
    ::GdiFlush();
    const auto* words = static_cast<const std::uint32_t*>(bits);
    pixels->assign(words, words + size * size);
    ::SelectObject(memory, old);
    ::DeleteObject(bitmap);
    ::DeleteDC(memory);
    ::ReleaseDC(nullptr, screen);
  }
  return size * size - Differences(onWhite, onBlack);
}

std::wstring VersionString(const std::vector<BYTE>& record, const wchar_t* name) {
  wchar_t* value = nullptr;
  UINT length = 0;
  const std::wstring path = std::wstring(L"\\StringFileInfo\\040904B0\\") + name;
  if (!::VerQueryValueW(record.data(), path.c_str(), reinterpret_cast<void**>(&value), &length))
    return {};
  return std::wstring(value, length > 0 ? length - 1 : 0);
}

TEST(ScrResources, TheScreenSaverListNamesItOrbelune) {
  const Resources program;
  ASSERT_NE(program.get(), nullptr);
  wchar_t name[64] = {};
  ASSERT_GT(::LoadStringW(program.get(), 1, name, 64), 0) << "no string 1";
  EXPECT_STREQ(name, L"Orbelune");
}

TEST(ScrResources, TheFileHasTheIconAtTheUsualSizes) {
  const Resources program;
  ASSERT_NE(program.get(), nullptr);
  const std::set<int> sizes = IconSizes(program.get());
  for (int size : {16, 24, 32, 48, 256}) EXPECT_TRUE(sizes.count(size)) << size << " missing";
  // What Explorer shows, drawn: the picture, not an empty square.
  const std::wstring file = ScrProcess::BuiltProgram();
  HICON large = nullptr;
  ASSERT_EQ(::ExtractIconExW(file.c_str(), 0, &large, nullptr, 1), 1u);
  EXPECT_GT(CoveredPixels(large, 32), 32 * 32 / 2);
  ::DestroyIcon(large);
}

// Wine gives every program per-monitor awareness, whatever its manifest
// asks, so the running show cannot tell; the manifest that Windows reads
// can.
TEST(ScrResources, TheManifestAsksForEachMonitorsScale) {
  const Resources program;
  ASSERT_NE(program.get(), nullptr);
  HRSRC found = ::FindResourceW(program.get(), MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));
  ASSERT_NE(found, nullptr) << "no manifest";
  const auto* bytes = static_cast<const char*>(::LockResource(::LoadResource(program.get(), found)));
  const std::string manifest(bytes, ::SizeofResource(program.get(), found));
  EXPECT_NE(manifest.find(">PerMonitorV2, PerMonitor</dpiAwareness>"), std::string::npos);
  EXPECT_NE(manifest.find(">true/pm</dpiAware>"), std::string::npos);
}

TEST(ScrResources, TheVersionRecordNamesTheProduct) {
  const std::wstring file = ScrProcess::BuiltProgram();
  DWORD ignored = 0;
  const DWORD size = ::GetFileVersionInfoSizeW(file.c_str(), &ignored);
  ASSERT_GT(size, 0u);
  std::vector<BYTE> record(size);
  ASSERT_TRUE(::GetFileVersionInfoW(file.c_str(), 0, size, record.data()));
  EXPECT_EQ(VersionString(record, L"ProductName"), L"Orbelune");
  EXPECT_EQ(VersionString(record, L"OriginalFilename"), L"orbelune.scr");
  EXPECT_FALSE(VersionString(record, L"FileDescription").empty());
  EXPECT_FALSE(VersionString(record, L"CompanyName").empty());
  const std::string version = ORBELUNE_VERSION;
  EXPECT_EQ(VersionString(record, L"ProductVersion"), std::wstring(version.begin(), version.end()));
  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  ASSERT_TRUE(::VerQueryValueW(record.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
  const std::string numbers = std::to_string(HIWORD(fixed->dwProductVersionMS)) + "." +
                              std::to_string(LOWORD(fixed->dwProductVersionMS)) + "." +
                              std::to_string(HIWORD(fixed->dwProductVersionLS));
  EXPECT_EQ(numbers, version);
}

// A window of the test that asks for the password change, as the system's
// screen-saver settings do.
class Caller {
 public:
  Caller() {
    WNDCLASSW wc{};
    wc.lpfnWndProc = &::DefWindowProcW;
    wc.hInstance = ::GetModuleHandleW(nullptr);
    wc.lpszClassName = L"OrbeluneTestCaller";
    ::RegisterClassW(&wc);
    window_ = ::CreateWindowExW(0, L"OrbeluneTestCaller", L"Test caller", WS_OVERLAPPED | WS_VISIBLE,
                                50, 50, 300, 200, nullptr, nullptr, wc.hInstance, nullptr);
  }
  ~Caller() { ::DestroyWindow(window_); }
  Caller(const Caller&) = delete;
  Caller& operator=(const Caller&) = delete;
  HWND get() const { return window_; }

 private:
  HWND window_;
};

// Waits up to `seconds` for the window to be enabled (or disabled).
bool BecomesEnabled(HWND window, bool enabled, double seconds) {
  for (int i = 0; i < seconds * 20; ++i) {
    if ((::IsWindowEnabled(window) != FALSE) == enabled) return true;
    PumpFor(0.05);
  }
  return (::IsWindowEnabled(window) != FALSE) == enabled;
}

TEST(ScrPasswordSwitch, TheBoxBelongsToTheWindowThatAskedWhichWaitsForIt) {
  const Caller caller;
  ASSERT_NE(caller.get(), nullptr);
  const auto handle = static_cast<unsigned long>(reinterpret_cast<std::uintptr_t>(caller.get()));
  ScrProcess password("/a " + std::to_string(handle));
  const HWND box = WaitForWindow(L"SCRNSAVE:Orbelune 32", kStart);
  ASSERT_NE(box, nullptr);
  EXPECT_FALSE(MessageBoxPrompt(box, kStart).empty());
  EXPECT_EQ(::GetWindow(box, GW_OWNER), caller.get());
  EXPECT_TRUE(BecomesEnabled(caller.get(), false, kEnd)) << "the caller stays usable";
  ::PostMessageW(box, WM_COMMAND, IDOK, 0);
  EXPECT_TRUE(password.EndsWithin(kEnd));
  EXPECT_TRUE(BecomesEnabled(caller.get(), true, kEnd));
}

TEST(ScrPasswordSwitch, AHandleThatNamesNoWindowStillShowsTheBox) {
  // 0x7FFE0042: a handle whose generation (its high word) no live window has.
  ScrProcess password("/a 2147352642");
  const HWND box = WaitForWindow(L"SCRNSAVE:Orbelune 32", kStart);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(::GetWindow(box, GW_OWNER), nullptr);
  ::PostMessageW(box, WM_COMMAND, IDOK, 0);
  EXPECT_TRUE(password.EndsWithin(kEnd));
}

}  // namespace
}  // namespace orbelune::test
