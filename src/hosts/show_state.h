#pragma once
// What the full-screen show keeps between its handlers for one run: the
// password setting and platform read at its load, and whether it has started.
#include <cstdint>

#include "platform/version.h"

namespace orbelune {

struct ShowState {
  std::int16_t PasswordEnabled = 0;  // "ScreenSaveUsePassword" as a number; non-zero: on
  std::int32_t PlatformId = 0;       // 2: a system that checks the password itself
  bool ShowStarted = false;          // objects placed and the frame loop entered
  bool PasswordDialogOpen = false;   // a close request is being checked right now
  OSVERSIONINFOA Version{};          // the record GetPlatformId fills
};

// Passwords are on and the platform leaves their check to the screen saver.
inline bool PasswordsApply(const ShowState& s) {
  return s.PasswordEnabled != 0 &&
         s.PlatformId != static_cast<std::int32_t>(VER_PLATFORM_WIN32_NT);
}

// PasswordEnabled = the numeric prefix of "ScreenSaveUsePassword" under
// HKEY_CURRENT_USER\Control Panel\Desktop, rounded to 16 bits; a number
// beyond 16 bits gives 1 (on, as the password store reads it).
void ReadPasswordEnabled(ShowState& s);

// Reads the platform's id into s.PlatformId. Errors pass silently.
void GetPlatformId(ShowState& s);

}  // namespace orbelune
