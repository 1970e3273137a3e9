/*
 * Fills the program's own version record from the system's GetVersionExA, field by field, since
 * the two are separate types.
 */
#include "platform/version.h"

#include <cstring>

#include "platform/win32/windows_api.h"

namespace orbelune {

int GetVersionExA(OSVERSIONINFOA* info) {
  // The caller must set the size field first; otherwise nothing is written and 0 is returned.
  if (info == nullptr || info->dwOSVersionInfoSize != sizeof(OSVERSIONINFOA)) return 0;
  ::OSVERSIONINFOA system{};
  system.dwOSVersionInfoSize = sizeof(system);
  if (!::GetVersionExA(&system)) return 0;
  info->dwMajorVersion = system.dwMajorVersion;
  info->dwMinorVersion = system.dwMinorVersion;
  info->dwBuildNumber = system.dwBuildNumber;
  info->dwPlatformId = system.dwPlatformId;
  std::memcpy(info->szCSDVersion, system.szCSDVersion, sizeof(info->szCSDVersion));
  return 1;
}

}  // namespace orbelune
