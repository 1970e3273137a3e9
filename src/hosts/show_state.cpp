#include "hosts/show_state.h"

#include "core/convert.h"
#include "core/error_trap.h"
#include "hosts/registry_value.h"
#include "platform/registry.h"

namespace orbelune {

ShowState& TheShowState() {
  static ShowState state;
  return state;
}

void ReadPasswordEnabled() {
  TheShowState().PasswordEnabled = ToInt16(NumericPrefix(ReadRegistryValue(
      static_cast<std::int32_t>(HKEY_CURRENT_USER), "Control Panel\\Desktop",
      "ScreenSaveUsePassword")));
}

void GetPlatformId() {
  ShowState& s = TheShowState();
  const ErrorTrap quietly = ErrorTrap::Silent();
  quietly([&] { s.Version.dwOSVersionInfoSize = sizeof(OSVERSIONINFOA); });
  quietly([&] { GetVersionExA(&s.Version); });
  // Taken whether or not the call succeeded: a record never filled gives 0.
  quietly([&] { s.PlatformId = static_cast<std::int32_t>(s.Version.dwPlatformId); });
}

}  // namespace orbelune
