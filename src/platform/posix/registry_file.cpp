#include "platform/posix/registry_file.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/posix/atomic_file.h"
#include "platform/registry.h"

namespace orbelune {
namespace {

// Far more than the few values the program keeps; a bigger file is not ours.
constexpr std::size_t kMaxStoreBytes = 1 << 20;

std::string HomeDirectory() {
  if (const char* home = std::getenv("HOME"); home && *home == '/') return home;
  if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) return pw->pw_dir;
  return "/tmp";
}

std::string ConfigHome() {
  // A relative XDG_CONFIG_HOME is to be ignored.
  if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config == '/') return config;
  return HomeDirectory() + "/.config";
}

struct FileCloser {
  int fd;
  ~FileCloser() { ::close(fd); }
};

// An exclusive lock on a folder, held while the object lives.
class FolderLock {
 public:
  explicit FolderLock(const std::string& folder)
      : fd_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    while (fd_ >= 0 && ::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
    }
  }
  ~FolderLock() {
    if (fd_ >= 0) ::close(fd_);  // closing lets the lock go
  }
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  int fd_;
};

RegistryRead Failure(long status, std::string problem) {
  return RegistryRead{status, std::move(problem), {}};
}

std::optional<std::string> MakeFolders(const std::string& path) {
  // Each missing folder on the way is made private to the user.
  for (std::size_t slash = path.find('/', 1); slash != std::string::npos;
       slash = path.find('/', slash + 1)) {
    const std::string folder = path.substr(0, slash);
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return std::strerror(errno);
  }
  return std::nullopt;
}

}  // namespace

std::string RegistryFilePath() { return ConfigHome() + "/orbelune/registry.reg"; }

RegistryRead ReadRegistryStore(const std::string& path) {
  // Not blocking: a pipe put in the file's place must not hang the reader.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    if (errno == ENOENT) return RegistryRead{};
    return Failure(ERROR_ACCESS_DENIED, std::strerror(errno));
  }
  const FileCloser closer{fd};
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
    return Failure(ERROR_ACCESS_DENIED, "not a regular file");
  std::string bytes;
  char buffer[16384];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return Failure(ERROR_ACCESS_DENIED, std::strerror(errno));
    if (n == 0) break;
    bytes.append(buffer, static_cast<std::size_t>(n));
    if (bytes.size() > kMaxStoreBytes) return Failure(ERROR_BADDB, "the file is too large");
  }
  auto store = RegistryStore::Parse(bytes);
  if (!store) return Failure(ERROR_BADDB, "the file is not a REGEDIT4 file");
  return RegistryRead{ERROR_SUCCESS, {}, std::move(*store)};
}

RegistryUpdate UpdateRegistryStore(const std::string& path,
                                   const std::function<void(RegistryStore&)>& change) {
  if (auto failure = MakeFolders(path)) return {ERROR_CANTWRITE, *failure};
  const FolderLock lock(path.substr(0, path.rfind('/')));
  RegistryRead read = ReadRegistryStore(path);
  if (read.status != ERROR_SUCCESS) return {read.status, std::move(read.problem)};
  change(read.store);
  // An older file may have been made readable by others; the new one is not.
  if (::chmod(path.c_str(), 0600) != 0 && errno != ENOENT) return {ERROR_CANTWRITE, std::strerror(errno)};
  if (auto failure = ReplaceFileAtomically(path, read.store.Serialize(), 0600))
    return {ERROR_CANTWRITE, *failure};
  return {};
}

}  // namespace orbelune
