#pragma once
// Reading and changing the registry store file. The file holds password
// hashes, so it is always mode 0600 in a folder of mode 0700; a change never
// leaves half a file, and two processes changing it at once never lose each
// other's values.
#include <functional>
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

struct RegistryUpdate {
  long status = 0;      // ERROR_SUCCESS, a failure of ReadRegistryStore, or
                        // ERROR_CANTWRITE
  std::string problem;  // the reason in words when status is not ERROR_SUCCESS
};

// Reads the store, lets `change` edit it and writes it back, all under a lock
// on the store's folder. Creates the folder. A store that cannot be read is
// left as it is.
RegistryUpdate UpdateRegistryStore(const std::string& path,
                                   const std::function<void(RegistryStore&)>& change);

}  // namespace orbelune
