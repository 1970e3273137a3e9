// The Win32 registry calls over the store file. Each call reads the file
// afresh, so a value changed by another process (the /a dialog) is seen at
// once; a write reads, changes and replaces the whole file.
#include "platform/registry.h"

#include <cstring>
#include <map>

#include "platform/posix/registry_file.h"
#include "platform/posix/registry_text.h"

namespace orbelune {
namespace {

// What a handle stands for: only a path and the rights asked for. No file stays open behind it.
struct OpenKey {
  std::string path;  // "HKEY_CURRENT_USER\Control Panel\Desktop"
  std::uint32_t access = 0;
};

// The keys open in this process. Handles are never used twice, so a closed
// handle stays invalid.
struct RegistryHandles {
  std::map<HKEY, OpenKey> open;
  // Starts at 1 because the calls below set the result to 0 before they can fail, so 0 means no
  // key.
  HKEY next = 1;
};

RegistryHandles& TheRegistryHandles() {
  static RegistryHandles handles;
  return handles;
}

// The path of a predefined root or of an open key; empty for a bad handle.
std::optional<OpenKey> KeyOf(HKEY key) {
  // Roots are never entered in the table; they are recognised by value and come with full rights.
  if (const std::string_view root = RegistryRootName(key); !root.empty())
    return OpenKey{std::string(root), KEY_READ | KEY_WRITE};
  const auto& open = TheRegistryHandles().open;
  if (auto it = open.find(key); it != open.end()) return it->second;
  return std::nullopt;
}

// The subkey's full path; empty when the subkey is not a usable name.
std::optional<std::string> SubkeyPath(const OpenKey& parent, std::string_view subKey) {
  // An empty subkey names the parent itself, which also makes front() and back() below valid.
  if (subKey.empty()) return parent.path;
  // A backslash at either end or two in a row would make an empty path component: "A\B" is
  // accepted, while "\A", "A\" and "A\\B" are not.
  if (!IsStorableName(subKey) || subKey.front() == '\\' || subKey.back() == '\\' ||
      subKey.find("\\\\") != std::string_view::npos)
    return std::nullopt;
  return parent.path + '\\' + std::string(subKey);
}

HKEY NewHandle(std::string path, std::uint32_t access) {
  RegistryHandles& handles = TheRegistryHandles();
  const HKEY handle = handles.next++;
  handles.open[handle] = OpenKey{std::move(path), access};
  return handle;
}

// Follows the Win32 size protocol: the caller learns the needed size even when nothing is copied.
// With a 5-byte value and room for 4, dataSize becomes 5, the buffer stays untouched and
// ERROR_MORE_DATA comes back.
long CopyOut(const RegistryValue& value, std::uint32_t* type, std::uint8_t* data,
             std::uint32_t* dataSize) {
  if (type) *type = value.type;
  if (!dataSize) return ERROR_SUCCESS;
  const auto size = static_cast<std::uint32_t>(value.data.size());
  // Has to be worked out before dataSize is overwritten with the real size.
  const bool fits = *dataSize >= size;
  *dataSize = size;
  if (!data) return ERROR_SUCCESS;
  if (!fits) return ERROR_MORE_DATA;
  std::memcpy(data, value.data.data(), size);
  return ERROR_SUCCESS;
}

}  // namespace

long RegOpenKeyExA(HKEY root, std::string_view subKey, std::uint32_t, std::uint32_t access,
                   HKEY* result) {
  if (!result) return ERROR_INVALID_PARAMETER;
  *result = 0;
  const auto parent = KeyOf(root);
  if (!parent) return ERROR_INVALID_HANDLE;
  const auto path = SubkeyPath(*parent, subKey);
  if (!path) return ERROR_FILE_NOT_FOUND;
  RegistryRead read = ReadRegistryStore(RegistryFilePath());
  if (read.status != ERROR_SUCCESS) return read.status;
  // Opening never creates a key. The existence test is skipped when the path is the parent's own,
  // so a root opens even while the store is still empty.
  if (*path != parent->path && !read.store.HasKey(*path)) return ERROR_FILE_NOT_FOUND;
  *result = NewHandle(*path, access);
  return ERROR_SUCCESS;
}

long RegCreateKeyExA(HKEY root, std::string_view subKey, HKEY* result) {
  if (!result) return ERROR_INVALID_PARAMETER;
  *result = 0;
  const auto parent = KeyOf(root);
  if (!parent) return ERROR_INVALID_HANDLE;
  const auto path = SubkeyPath(*parent, subKey);
  if (!path) return ERROR_INVALID_PARAMETER;
  // The handle is made only after the store has been written, so a failed write leaves no handle
  // behind.
  const RegistryUpdate update = UpdateRegistryStore(
      RegistryFilePath(), [&](RegistryStore& store) { store.CreateKey(*path); });
  if (update.status != ERROR_SUCCESS) return update.status;
  *result = NewHandle(*path, KEY_READ | KEY_WRITE);
  return ERROR_SUCCESS;
}

long RegQueryValueExA(HKEY key, std::string_view valueName, std::uint32_t* reserved,
                      std::uint32_t* type, std::uint8_t* data, std::uint32_t* dataSize) {
  const auto open = KeyOf(key);
  if (!open) return ERROR_INVALID_HANDLE;
  // A buffer without a size is refused, since CopyOut could not tell how much fits.
  if (reserved || (data && !dataSize)) return ERROR_INVALID_PARAMETER;
  const RegistryRead read = ReadRegistryStore(RegistryFilePath());
  if (read.status != ERROR_SUCCESS) return read.status;
  const RegistryValue* value = read.store.Find(open->path, valueName);
  if (!value) return ERROR_FILE_NOT_FOUND;
  return CopyOut(*value, type, data, dataSize);
}

long RegSetValueExA(HKEY key, std::string_view valueName, std::uint32_t reserved,
                    std::uint32_t type, const std::uint8_t* data, std::uint32_t dataSize) {
  const auto open = KeyOf(key);
  if (!open) return ERROR_INVALID_HANDLE;
  // Rights are those given when the handle was made, so a key opened with KEY_READ alone is
  // refused here before the file is touched.
  if (!(open->access & KEY_SET_VALUE)) return ERROR_ACCESS_DENIED;
  // A null pointer is accepted only with size 0, which stores an empty value.
  if (reserved || (!data && dataSize) || !IsStorableName(valueName)) return ERROR_INVALID_PARAMETER;
  // The bytes are kept exactly as given; a string's terminating zero is stored only if dataSize
  // counts it.
  std::string bytes = data ? std::string(reinterpret_cast<const char*>(data), dataSize) : std::string();
  RegistryValue value{std::string(valueName), type, std::move(bytes)};
  // Moving the value out is possible because UpdateRegistryStore runs the callback at most once.
  return UpdateRegistryStore(RegistryFilePath(), [&](RegistryStore& store) {
           store.Set(open->path, std::move(value));
         }).status;
}

long RegCloseKey(HKEY key) {
  // Closing a root does nothing and succeeds. For other handles, erase returns 0 when the handle
  // is unknown or was closed before, which gives ERROR_INVALID_HANDLE.
  if (!RegistryRootName(key).empty()) return ERROR_SUCCESS;
  return TheRegistryHandles().open.erase(key) ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}

}  // namespace orbelune
