/*
 * Passes registry calls to the system's ANSI functions, converting between the program's 32-bit
 * key handles and the system's pointer-sized ones. A key opened or created here serves the query
 * and set calls until RegCloseKey gives it up. The system's status is returned unchanged. Names
 * are copied into strings first, because a string view need not end in a zero.
 */
#include "platform/registry.h"

#include "platform/win32/windows_api.h"

namespace orbelune {
namespace {
// Predefined roots are sign-extended values on a 64-bit system; the handles
// of opened keys are small and fit in our 32 bits.
::HKEY Native(HKEY key) {
  // On a 64-bit system 0x80000002 becomes 0xFFFFFFFF80000002: the signed 32-bit cast makes it
  // negative, and widening copies the sign.
  if (key >= 0x80000000u) {
    return reinterpret_cast<::HKEY>(static_cast<LONG_PTR>(static_cast<std::int32_t>(key)));
  }
  return reinterpret_cast<::HKEY>(static_cast<ULONG_PTR>(key));
}
HKEY Ours(::HKEY key) {
  return static_cast<HKEY>(reinterpret_cast<ULONG_PTR>(key) & 0xFFFFFFFFu);
}
}  // namespace

long RegOpenKeyExA(HKEY root, std::string_view subKey, std::uint32_t options,
                   std::uint32_t access, HKEY* result) {
  ::HKEY opened = nullptr;
  const LSTATUS status =
      ::RegOpenKeyExA(Native(root), std::string(subKey).c_str(), options, access, &opened);
  if (status == ERROR_SUCCESS && result != nullptr) *result = Ours(opened);
  return status;
}

long RegCreateKeyExA(HKEY root, std::string_view subKey, HKEY* result) {
  ::HKEY opened = nullptr;
  const LSTATUS status =
      ::RegCreateKeyExA(Native(root), std::string(subKey).c_str(), 0, nullptr, 0,
                        KEY_READ | KEY_WRITE, nullptr, &opened, nullptr);
  if (status == ERROR_SUCCESS && result != nullptr) *result = Ours(opened);
  return status;
}

long RegQueryValueExA(HKEY key, std::string_view valueName, std::uint32_t* reserved,
                      std::uint32_t* type, std::uint8_t* data, std::uint32_t* dataSize) {
  DWORD kind = 0;
  DWORD size = dataSize != nullptr ? *dataSize : 0;
  const LSTATUS status = ::RegQueryValueExA(
      Native(key), std::string(valueName).c_str(), reinterpret_cast<DWORD*>(reserved), &kind,
      data, dataSize != nullptr ? &size : nullptr);
  if (type != nullptr) *type = kind;
  // Written back whatever the status: `dataSize` goes in as the capacity of `data` in bytes, and
  // after ERROR_MORE_DATA it normally holds the size needed for another try.
  if (dataSize != nullptr) *dataSize = size;
  return status;
}

long RegSetValueExA(HKEY key, std::string_view valueName, std::uint32_t reserved,
                    std::uint32_t type, const std::uint8_t* data, std::uint32_t dataSize) {
  return ::RegSetValueExA(Native(key), std::string(valueName).c_str(), reserved, type, data,
                          dataSize);
}

long RegCloseKey(HKEY key) { return ::RegCloseKey(Native(key)); }

}  // namespace orbelune
