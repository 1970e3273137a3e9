#pragma once
// The screen-saver password: changed with /a, checked when a protected show
// ends. Only a salted hash is ever stored; the password itself is never
// written, shown or logged.
#include <optional>
#include <string>
#include <string_view>

#include "platform/window_handle.h"

namespace orbelune {

// The change-password dialog over the window `parent` (0: none). Returns when
// the dialog has closed; the result is of no use to the caller.
int PwdChangePasswordA(std::string_view provider, HWND parent, int reserved1, int reserved2);

// The password dialog, owned by `owner`; non-zero when the password typed
// matches the stored one.
int VerifyScreenSavePwd(HWND owner);

// What a show needs to know before it locks the screen, read once as it
// starts. `asked` is the show's own reading of the password flag.
struct ScreenLock {
  bool required = false;               // the password is asked for at the end
  std::optional<std::string> problem;  // why the screen cannot be locked, in words
};
// A store that cannot be read, or a password required (by either reading)
// that cannot be checked, is a problem: a locked show could then never be
// ended, and an unlocked one would look locked while anyone could end it.
// The password read here stays what the password dialog checks against when
// the store cannot be read later in the show, so no one is locked out.
ScreenLock PrepareScreenLock(bool asked);

}  // namespace orbelune
