#pragma once
// Which system the program runs on, under the Win32 name the program uses.
#include <cstdint>

namespace orbelune {

inline constexpr std::uint32_t VER_PLATFORM_WIN32_WINDOWS = 1;
inline constexpr std::uint32_t VER_PLATFORM_WIN32_NT = 2;

// The version record; the caller sets dwOSVersionInfoSize to its size (148).
struct OSVERSIONINFOA {
  std::uint32_t dwOSVersionInfoSize = 0;
  std::uint32_t dwMajorVersion = 0;
  std::uint32_t dwMinorVersion = 0;
  std::uint32_t dwBuildNumber = 0;
  std::uint32_t dwPlatformId = 0;
  char szCSDVersion[128] = {};
};
static_assert(sizeof(OSVERSIONINFOA) == 148);

// Fills the record; 0 (and the record untouched) when its size field is not
// the record's size. This platform reports VER_PLATFORM_WIN32_WINDOWS: it has
// no screen-saver password of its own, so the screen saver checks it itself.
int GetVersionExA(OSVERSIONINFOA* info);

}  // namespace orbelune
