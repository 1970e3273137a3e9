#pragma once
// A per-user registry store under the Win32 names the program uses: a REGEDIT4
// text file, $XDG_CONFIG_HOME/orbelune/registry.reg (~/.config when unset),
// mode 0600, holding string, dword and binary values. Key and value names are
// matched without regard to case. A store that is missing or cannot be read
// holds no keys and no values: opening a key then fails with
// ERROR_FILE_NOT_FOUND (no file), ERROR_ACCESS_DENIED (unreadable) or
// ERROR_BADDB (not a REGEDIT4 file), and a write leaves such a file alone.
#include <cstdint>
#include <string>
#include <string_view>

namespace orbelune {

using HKEY = std::uint32_t;
inline constexpr HKEY HKEY_CLASSES_ROOT = 0x80000000u;
inline constexpr HKEY HKEY_CURRENT_USER = 0x80000001u;
inline constexpr HKEY HKEY_LOCAL_MACHINE = 0x80000002u;
inline constexpr HKEY HKEY_USERS = 0x80000003u;
inline constexpr HKEY HKEY_PERFORMANCE_DATA = 0x80000004u;
inline constexpr HKEY HKEY_CURRENT_CONFIG = 0x80000005u;
inline constexpr HKEY HKEY_DYN_DATA = 0x80000006u;

inline constexpr std::uint32_t KEY_READ = 0x20019;
inline constexpr std::uint32_t KEY_SET_VALUE = 0x0002;
inline constexpr std::uint32_t KEY_WRITE = 0x20006;
inline constexpr std::uint32_t REG_SZ = 1;
inline constexpr std::uint32_t REG_BINARY = 3;
inline constexpr std::uint32_t REG_DWORD = 4;

inline constexpr long ERROR_SUCCESS = 0;
inline constexpr long ERROR_FILE_NOT_FOUND = 2;
inline constexpr long ERROR_ACCESS_DENIED = 5;
inline constexpr long ERROR_INVALID_HANDLE = 6;
inline constexpr long ERROR_INVALID_PARAMETER = 87;
inline constexpr long ERROR_MORE_DATA = 234;
inline constexpr long ERROR_BADDB = 1009;
inline constexpr long ERROR_CANTWRITE = 1013;

// `root` is a predefined root or a key handle that is open; anything else
// (a closed handle included) gives ERROR_INVALID_HANDLE.
// Opens an existing key; ERROR_FILE_NOT_FOUND when it is missing.
long RegOpenKeyExA(HKEY root, std::string_view subKey, std::uint32_t options,
                   std::uint32_t access, HKEY* result);
// Opens a key for writing, creating it when missing.
long RegCreateKeyExA(HKEY root, std::string_view subKey, HKEY* result);
// Copies the value's data into `data` (when not null) and sets *type and
// *dataSize. A buffer smaller than the data gives ERROR_MORE_DATA with
// *dataSize set to the size needed.
long RegQueryValueExA(HKEY key, std::string_view valueName, std::uint32_t* reserved,
                      std::uint32_t* type, std::uint8_t* data, std::uint32_t* dataSize);
// Stores a value; the store file is replaced atomically and keeps mode 0600.
// A key opened without KEY_SET_VALUE access gives ERROR_ACCESS_DENIED, a
// failed write ERROR_CANTWRITE.
long RegSetValueExA(HKEY key, std::string_view valueName, std::uint32_t reserved,
                    std::uint32_t type, const std::uint8_t* data, std::uint32_t dataSize);
long RegCloseKey(HKEY key);

// Where the store lives; empty when the user has no folder for it.
std::string RegistryFilePath();

}  // namespace orbelune
