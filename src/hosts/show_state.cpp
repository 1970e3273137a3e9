#include "hosts/show_state.h"

#include "core/convert.h"
#include "core/error_trap.h"
#include "core/registry_flag.h"
#include "hosts/registry_value.h"
#include "platform/registry.h"

namespace orbelune {

void ReadPasswordEnabled(ShowState& s) {
  const std::string flag = ReadRegistryValue(static_cast<std::int32_t>(HKEY_CURRENT_USER),
                                             "Control Panel\\Desktop", "ScreenSaveUsePassword");
  std::int16_t enabled = 0;
  // A number beyond 16 bits, even beyond a double ("1e400"), is still not 0:
  // on, as the password store reads it. Taken as off, it would turn a
  // protected show into an unprotected one.
  if (FlagTextIsOn(flag)) {
    enabled = 1;
    ErrorTrap::Silent()([&] { enabled = ToInt16(NumericPrefixUnbounded(flag)); });
  }
  s.PasswordEnabled = enabled;
}

void GetPlatformId(ShowState& s) {
  const ErrorTrap quietly = ErrorTrap::Silent();
  quietly([&] { s.Version.dwOSVersionInfoSize = sizeof(OSVERSIONINFOA); });
  quietly([&] { GetVersionExA(&s.Version); });
  // Taken whether or not the call succeeded: a record never filled gives 0.
  quietly([&] { s.PlatformId = static_cast<std::int32_t>(s.Version.dwPlatformId); });
}

}  // namespace orbelune
