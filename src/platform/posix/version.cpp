#include "platform/version.h"

#include <sys/utsname.h>

#include <cstdio>
#include <cstring>

namespace orbelune {

int GetVersionExA(OSVERSIONINFOA* info) {
  if (!info || info->dwOSVersionInfoSize != sizeof(OSVERSIONINFOA)) return 0;
  info->dwPlatformId = VER_PLATFORM_WIN32_WINDOWS;
  // The kernel's release stands in for the system's version numbers.
  utsname name{};
  unsigned major = 0, minor = 0, build = 0;
  if (uname(&name) == 0) std::sscanf(name.release, "%u.%u.%u", &major, &minor, &build);
  info->dwMajorVersion = major;
  info->dwMinorVersion = minor;
  info->dwBuildNumber = build;
  std::memset(info->szCSDVersion, 0, sizeof info->szCSDVersion);
  return 1;
}

}  // namespace orbelune
