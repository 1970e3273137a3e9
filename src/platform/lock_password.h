#pragma once
// The password a protected show is ended with, for whichever prompt asks it
// (the toolkit's dialog, or the one a Wayland lock draws on its own surfaces).
#include "platform/posix/password_store.h"

namespace orbelune {

// The store as it is now; when it can no longer be checked against (made
// unreadable or damaged during the show), the password the show locked with
// (PrepareScreenLock), so that no one is locked out.
PasswordState PasswordToCheck();

}  // namespace orbelune
