#include "platform/password.h"

#include <string>

#include "core/runtime_error.h"
#include "platform/win32/windows_api.h"

namespace orbelune {
namespace {
constexpr std::int32_t kCannotLoadLibrary = 48;  // "Error in loading DLL"
constexpr std::int32_t kNoEntryPoint = 453;      // "Can't find DLL entry point"

// The entry point of a system library, loaded when first asked for: the
// libraries exist only on the systems that have screen-saver passwords of
// their own (platform id 1); a missing one raises the error the trap reports.
// Typed as `Function`: an entry point is exported untyped, so it passes
// through the generic function type, which any function type may be cast to.
template <typename Function>
Function EntryPoint(const char* library, const char* name) {
  const HMODULE module = ::LoadLibraryA(library);
  if (module == nullptr) throw RuntimeError(kCannotLoadLibrary);
  const FARPROC entry = ::GetProcAddress(module, name);
  if (entry == nullptr) throw RuntimeError(kNoEntryPoint);
  return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(entry));
}
}  // namespace

int PwdChangePasswordA(std::string_view provider, HWND parent, int reserved1, int reserved2) {
  using Change = DWORD(WINAPI*)(LPCSTR, ::HWND, DWORD, LPVOID);
  const auto change = EntryPoint<Change>("mpr.dll", "PwdChangePasswordA");
  const std::string name(provider);
  return static_cast<int>(change(name.c_str(), win32::Native(parent),
                                 static_cast<DWORD>(reserved1),
                                 reinterpret_cast<LPVOID>(static_cast<INT_PTR>(reserved2))));
}

int VerifyScreenSavePwd(HWND owner) {
  using Verify = BOOL(WINAPI*)(::HWND);
  const auto verify = EntryPoint<Verify>("password.cpl", "VerifyScreenSavePwd");
  return verify(win32::Native(owner));
}

// The system keeps the password and checks it in its own dialog.
ScreenLock PrepareScreenLock(bool asked) { return ScreenLock{asked, std::nullopt}; }

}  // namespace orbelune
