#pragma once
// Reading and writing the registry store file. The file holds password
// hashes, so it is always mode 0600 in a folder of mode 0700, and a write
// never leaves half a file.
#include <optional>
#include <string>

#include "platform/posix/registry_store.h"

namespace orbelune {

struct RegistryRead {
  long status = 0;      // ERROR_SUCCESS (a missing file reads as an empty store),
                        // ERROR_ACCESS_DENIED or ERROR_BADDB
  std::string problem;  // the reason in words when status is not ERROR_SUCCESS
  RegistryStore store;
};

RegistryRead ReadRegistryStore(const std::string& path);

// Empty on success, otherwise the reason in words. Creates the folder.
std::optional<std::string> WriteRegistryStore(const std::string& path, const RegistryStore& store);

}  // namespace orbelune
