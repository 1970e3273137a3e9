/*
 * Runs orbelune.scr as a separate process and watches it from outside through its windows, the
 * screen's pixels and its exit code. The waits poll against a tick-count deadline and call PumpFor
 * between looks, so windows of the test's own thread keep answering meanwhile. A failed start or
 * copy shows up as a null process handle or a false flag, which callers have to check. A LoneCopy
 * must outlive the process started from it, since Windows does not delete the file of a running
 * program.
 */
#include "scr_process.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "platform/win32/windows_api.h"

namespace orbelune::test {
std::wstring FromBuild(const std::string& path) {
  std::string windows = path;
  std::replace(windows.begin(), windows.end(), '/', '\\');
  // "/build/orbelune.scr" becomes "Z:\build\orbelune.scr". Each byte is widened by itself, so the
  // path must be ASCII.
  return L"Z:" + std::wstring(windows.begin(), windows.end());
}

std::string FileBytes(const std::wstring& path) {
  std::ifstream file(path.c_str(), std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::wstring ScrProcess::BuiltProgram() { return FromBuild(ORBELUNE_SCR); }

ScrProcess::ScrProcess(const std::string& arguments, const std::wstring& program) {
  // CreateProcessW may write into its command line, so this is a buffer of our own. The quotes
  // keep a program path with spaces in one piece.
  std::wstring line = L"\"" + program + L"\" " +
                      std::wstring(arguments.begin(), arguments.end());
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  if (!::CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &info_)) {
    // A null hProcess marks a process that never started; the other methods test for it.
    info_ = {};
  }
}

ScrProcess::~ScrProcess() {
  if (info_.hProcess == nullptr) return;
  // Even with 0 seconds this waits up to 50 ms for the end, so a program just closing keeps its
  // own exit code instead of 99.
  if (!EndsWithin(0)) {
    ::TerminateProcess(info_.hProcess, 99);
    ::WaitForSingleObject(info_.hProcess, 10000);
  }
  ::CloseHandle(info_.hThread);
  ::CloseHandle(info_.hProcess);
}

bool ScrProcess::EndsWithin(double seconds) {
  if (info_.hProcess == nullptr) return false;
  const DWORD end = ::GetTickCount() + static_cast<DWORD>(seconds * 1000);
  for (;;) {
    // Wakes for the process's end or for a message to this thread. Handling the messages matters
    // when the program's box is owned by a window of the test, which must answer while we wait.
    if (::MsgWaitForMultipleObjects(1, &info_.hProcess, FALSE, 50, QS_ALLINPUT) == WAIT_OBJECT_0)
      return true;
    PumpFor(0);
    // The signed difference survives the tick count's wrap to zero: with end at 0x100 and now at
    // 0xFFFFFFF0 it is -272, so time remains.
    if (static_cast<LONG>(::GetTickCount() - end) >= 0) return false;
  }
}

DWORD ScrProcess::ExitCode() const {
  // STILL_ACTIVE is also the answer for a process that never started, so ask only after EndsWithin
  // has returned true.
  DWORD code = STILL_ACTIVE;
  if (info_.hProcess != nullptr) ::GetExitCodeProcess(info_.hProcess, &code);
  return code;
}

LoneCopy::LoneCopy() {
  wchar_t temp[MAX_PATH] = {};
  ::GetTempPathW(MAX_PATH, temp);
  folder_ = std::wstring(temp) + L"orbelune-lone-" + std::to_wstring(::GetCurrentProcessId()) +
            L"-" + std::to_wstring(::GetTickCount());
  ::CreateDirectoryW(folder_.c_str(), nullptr);
  program_ = folder_ + L"\\orbelune.scr";
  copied_ = ::CopyFileW(ScrProcess::BuiltProgram().c_str(), program_.c_str(), FALSE) != 0;
}

// RemoveDirectoryW removes only an empty folder, so the files go first.
LoneCopy::~LoneCopy() {
  ::DeleteFileW(program_.c_str());
  ::DeleteFileW((folder_ + L"\\orbelune.ini").c_str());
  ::RemoveDirectoryW(folder_.c_str());
}

std::string LoneCopy::Folder() const { return std::string(folder_.begin(), folder_.end()); }

void LoneCopy::WriteSettings(const std::string& bytes) {
  std::ofstream((folder_ + L"\\orbelune.ini").c_str(), std::ios::binary) << bytes;
}

std::string LoneCopy::ReadSettings() const {
  std::ifstream in((folder_ + L"\\orbelune.ini").c_str(), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::wstring MessageBoxPrompt(HWND box, double seconds) {
  constexpr int kPromptId = 0xFFFF;
  const DWORD end = ::GetTickCount() + static_cast<DWORD>(seconds * 1000);
  for (;;) {
    wchar_t prompt[2048] = {};
    if (const HWND text = ::GetDlgItem(box, kPromptId);
        text != nullptr && ::GetWindowTextW(text, prompt, 2048) > 0)
      return prompt;
    if (static_cast<LONG>(::GetTickCount() - end) >= 0) return {};
    PumpFor(0.05);
  }
}

HWND WaitForWindow(const wchar_t* caption, double seconds) {
  const DWORD end = ::GetTickCount() + static_cast<DWORD>(seconds * 1000);
  for (;;) {
    if (HWND found = ::FindWindowW(nullptr, caption)) return found;
    // Checked after the look, so even 0 seconds gives one try.
    if (static_cast<LONG>(::GetTickCount() - end) >= 0) return nullptr;
    PumpFor(0.05);
  }
}

HWND WaitForChild(HWND parent, double seconds) {
  const DWORD end = ::GetTickCount() + static_cast<DWORD>(seconds * 1000);
  for (;;) {
    if (HWND child = ::GetWindow(parent, GW_CHILD)) return child;
    if (static_cast<LONG>(::GetTickCount() - end) >= 0) return nullptr;
    PumpFor(0.05);
  }
}

std::vector<std::uint32_t> ScreenPixels(const RECT& area) {
  const int width = area.right - area.left, height = area.bottom - area.top;
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
  BITMAPINFO info = win32::TopDownDib(width, height);
  HDC screen = ::GetDC(nullptr);
  HDC memory = ::CreateCompatibleDC(screen);
  HBITMAP bitmap = ::CreateCompatibleBitmap(screen, width, height);
  // GetDIBits needs the bitmap out of any device context, hence the old one is selected back
  // before the pixels are read.
  HGDIOBJ old = ::SelectObject(memory, bitmap);
  ::BitBlt(memory, 0, 0, width, height, screen, area.left, area.top, SRCCOPY);
  ::SelectObject(memory, old);
  ::GetDIBits(memory, bitmap, 0, static_cast<UINT>(height), pixels.data(), &info, DIB_RGB_COLORS);
  ::DeleteObject(bitmap);
  ::DeleteDC(memory);
  ::ReleaseDC(nullptr, screen);
  // The top byte is no colour; cleared, it cannot upset Differences or the test for black in Lit.
  for (auto& p : pixels) p &= 0x00FFFFFFu;
  return pixels;
}

int Differences(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
  int count = 0;
  // Only the length both pictures share is compared.
  for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) count += a[i] != b[i];
  return count;
}

int Lit(const std::vector<std::uint32_t>& pixels) {
  return static_cast<int>(std::count_if(pixels.begin(), pixels.end(),
                                        [](std::uint32_t p) { return p != 0; }));
}

HWND Focused(HWND window) {
  GUITHREADINFO info{};
  info.cbSize = sizeof(info);
  ::GetGUIThreadInfo(::GetWindowThreadProcessId(window, nullptr), &info);
  // Stays null if the call fails, as the structure starts zeroed.
  return info.hwndFocus;
}

std::wstring TextOf(HWND window) {
  wchar_t text[256] = {};  // another process's window tells its text only when asked
  ::SendMessageW(window, WM_GETTEXT, 256, reinterpret_cast<LPARAM>(text));
  return text;
}

void MovePointerTo(int x, int y) {
  // Warping the pointer moves it without a move; the last steps are moves.
  ::SetCursorPos(x - 3, y);
  for (int i = 0; i < 3; ++i) {
    INPUT move{};
    move.type = INPUT_MOUSE;
    move.mi.dx = 1;
    move.mi.dwFlags = MOUSEEVENTF_MOVE;
    ::SendInput(1, &move, sizeof(move));
    // The pause keeps the moves apart, as Windows merges mouse moves still waiting in a queue.
    PumpFor(0.15);
  }
}

// The settings are written before the start so that the program finds them. The wait for the
// keyboard lasts about 30 seconds (600 times 0.05); after it the dialog is returned even without
// focus.
HWND StartSetupDialog(LoneCopy& copy, std::unique_ptr<ScrProcess>& process,
                      const std::string& settings) {
  if (!copy.Copied()) return nullptr;
  copy.WriteSettings(settings);
  process = std::make_unique<ScrProcess>("/c", copy.Program());
  const HWND dialog = WaitForWindow(L"Orbelune Setup", 60);
  // A busy machine can take seconds to give the new dialog the keyboard.
  for (int i = 0; dialog != nullptr && i < 600 && Focused(dialog) == nullptr; ++i) PumpFor(0.05);
  return dialog;
}

void PumpFor(double seconds) {
  const DWORD end = ::GetTickCount() + static_cast<DWORD>(seconds * 1000);
  MSG message{};
  do {
    while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      ::TranslateMessage(&message);
      ::DispatchMessageW(&message);
    }
    // Skipped for 0 seconds, where one pass empties the queue and returns.
    if (seconds > 0) ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
  } while (static_cast<LONG>(::GetTickCount() - end) < 0);
}

}  // namespace orbelune::test
