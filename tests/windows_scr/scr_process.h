#pragma once
// orbelune.scr started as the system starts it, and what a test sees of it on
// the screen.
#include <windows.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace orbelune::test {

class ScrProcess {
 public:
  // Starts the program (the build's, or the one at `program`) with
  // `arguments` (for example "/s").
  explicit ScrProcess(const std::string& arguments, const std::wstring& program = BuiltProgram());
  ~ScrProcess();  // ends it if it still runs
  ScrProcess(const ScrProcess&) = delete;
  ScrProcess& operator=(const ScrProcess&) = delete;

  // The build's orbelune.scr (beside its help file), as a Windows path.
  static std::wstring BuiltProgram();

  // True when the process was started and ended within `seconds`.
  bool EndsWithin(double seconds);
  DWORD ExitCode() const;

 private:
  PROCESS_INFORMATION info_{};
};

// A file of the build (a Unix path) as Wine's Z: drive shows it.
std::wstring FromBuild(const std::string& path);
// The whole content of a file; empty when it cannot be read.
std::string FileBytes(const std::wstring& path);

// orbelune.scr alone in a fresh folder of its own (no help file beside it),
// optionally with a settings file; removed with the object.
class LoneCopy {
 public:
  LoneCopy();
  ~LoneCopy();
  LoneCopy(const LoneCopy&) = delete;
  LoneCopy& operator=(const LoneCopy&) = delete;
  bool Copied() const { return copied_; }
  const std::wstring& Program() const { return program_; }
  std::string Folder() const;  // ASCII: a folder under the prefix's TEMP
  // An orbelune.ini beside the copy, which it then reads and writes.
  void WriteSettings(const std::string& bytes);
  std::string ReadSettings() const;  // empty when there is none

 private:
  std::wstring folder_, program_;
  bool copied_ = false;
};

// The top-level window with that caption, waiting up to `seconds` for it.
HWND WaitForWindow(const wchar_t* caption, double seconds);
// The prompt of a message box, waiting up to `seconds` for the box to have
// made it (the box's window exists a moment before its controls).
std::wstring MessageBoxPrompt(HWND box, double seconds);

// The first child window of `parent`, waiting up to `seconds` for one.
HWND WaitForChild(HWND parent, double seconds);

// The screen's pixels in a rectangle (0x00RRGGBB).
std::vector<std::uint32_t> ScreenPixels(const RECT& area);
// How many pixels of the two pictures differ.
int Differences(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b);
// How many pixels are not black.
int Lit(const std::vector<std::uint32_t>& pixels);

// The control of another process's window that has the keyboard focus.
HWND Focused(HWND window);
// The text of another process's window.
std::wstring TextOf(HWND window);
// The system's mouse moved to (x, y) on the screen as a user moves it: the
// window under it gets the moves.
void MovePointerTo(int x, int y);

// orbelune.scr /c started from `copy` with `settings` as its settings file:
// the settings dialog once it has the keyboard, or null.
HWND StartSetupDialog(LoneCopy& copy, std::unique_ptr<ScrProcess>& process,
                      const std::string& settings = "[orbelune]\r\n");

// Handles this thread's window messages for `seconds`.
void PumpFor(double seconds);

}  // namespace orbelune::test
