#pragma once
// The screen-saver password: changed with /a, checked when a protected show
// ends. Only a salted hash is ever stored; the password itself is never
// written, shown or logged.
#include <string_view>

#include "platform/user.h"

namespace orbelune {

// The change-password dialog over the window `parent` (0: none). Returns when
// the dialog has closed; the result is of no use to the caller.
int PwdChangePasswordA(std::string_view provider, HWND parent, int reserved1, int reserved2);

// The password dialog, owned by `owner`; non-zero when the password typed
// matches the stored one.
int VerifyScreenSavePwd(HWND owner);

}  // namespace orbelune
