// The Windows screen saver's process: the system starts it with /s, /p HWND,
// /c[:HWND] or /a HWND; Main reads the switch as on every platform.
#include <string>
#include <vector>

#include "core/error_trap.h"
#include "startup/main_procedure.h"
#include "process/report_error.h"
#include "platform/win32/windows_api.h"

#include <shellapi.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  int count = 0;
  wchar_t** argv = ::CommandLineToArgvW(::GetCommandLineW(), &count);
  std::vector<std::string> args;
  for (int i = 1; i < count; ++i) args.push_back(orbelune::win32::Utf8(argv[i]));
  ::LocalFree(argv);
  orbelune::SetErrorReporter(&orbelune::ReportError);
  // Windows starts a screen saver only with its switches: no option of its own.
  return orbelune::Main(args, orbelune::Options{});
}
