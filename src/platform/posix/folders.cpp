#include "platform/folders.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

namespace orbelune {

std::optional<std::string> MakeFoldersFor(const std::string& filePath) {
  for (std::size_t slash = filePath.find('/', 1); slash != std::string::npos;
       slash = filePath.find('/', slash + 1)) {
    const std::string folder = filePath.substr(0, slash);
    if (::mkdir(folder.c_str(), 0700) == 0) {
      // The umask may have taken away bits the owner needs.
      if (::chmod(folder.c_str(), 0700) != 0) return std::strerror(errno);
    } else if (errno != EEXIST) {
      return std::strerror(errno);
    }
  }
  return std::nullopt;
}

}  // namespace orbelune
