#include "platform/posix/registry_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/folders.h"
#include "platform/posix/atomic_file.h"
#include "platform/posix/regular_file.h"
#include "platform/posix/user_folders.h"
#include "platform/registry.h"

namespace orbelune {
namespace {

// Has to be called right after the failing call, before anything else can change errno.
std::string Reason() { return std::strerror(errno); }

// Far more than the few values the program keeps; a bigger file is not ours.
constexpr std::size_t kMaxStoreBytes = 1 << 20;

// An exclusive lock on a folder, held while the object lives.
class FolderLock {
 public:
  // The lock is on the folder because a lock on the store file would stay with the old file once a
  // write replaces it. O_CLOEXEC keeps a program started meanwhile from inheriting the descriptor
  // and with it the lock.
  explicit FolderLock(const std::string& folder)
      : fd_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    // A signal can interrupt the wait for another process, so EINTR means try again.
    while (fd_ >= 0 && ::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
    }
  }
  ~FolderLock() {
    if (fd_ >= 0) ::close(fd_);  // closing lets the lock go
  }
  // A copy would close the same descriptor a second time.
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  int fd_;
};

RegistryRead Failure(long status, std::string problem) {
  return RegistryRead{status, std::move(problem), {}};
}

// The store and its folder hold password hashes: nobody but the user may read
// them, whatever an older version or the umask left.
std::optional<std::string> MakePrivate(const std::string& path, mode_t mask) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return errno == ENOENT ? std::nullopt : std::optional(Reason());
  // True when no bit outside the mask is set. A folder of mode 0755 with mask 0700 leaves 0055 and
  // is changed to 0700; bits are only taken away, so 0500 stays 0500.
  if ((st.st_mode & 07777 & ~mask) == 0) return std::nullopt;
  if (::chmod(path.c_str(), st.st_mode & mask) != 0) return Reason();
  return std::nullopt;
}

}  // namespace

std::string RegistryFilePath() {
  const std::string config = UserConfigFolder();
  return config.empty() ? std::string() : config + "/orbelune/registry.reg";
}

RegistryRead ReadRegistryStore(const std::string& path) {
  RegularFileRead read = ReadRegularFile(path, kMaxStoreBytes);
  switch (read.status) {
    case RegularFileRead::Status::Missing:
      // The default status 0 stands for success, so a first run sees an empty store and no error.
      return RegistryRead{};
    case RegularFileRead::Status::Refused:
      return Failure(ERROR_ACCESS_DENIED, std::move(read.problem));
    case RegularFileRead::Status::TooLarge:
      return Failure(ERROR_BADDB, "the file is too large");
    case RegularFileRead::Status::Read:
      break;
  }
  auto store = RegistryStore::Parse(read.bytes);
  if (!store) return Failure(ERROR_BADDB, "the file is not a REGEDIT4 file");
  return RegistryRead{ERROR_SUCCESS, {}, std::move(*store)};
}

RegistryUpdate UpdateRegistryStore(const std::string& path,
                                   const std::function<void(RegistryStore&)>& change) {
  // No folder of the user's own is known: the store is written nowhere else.
  if (path.empty()) return {ERROR_CANTWRITE, "no folder of your own is known for it"};
  const std::string folder = path.substr(0, path.rfind('/'));
  if (auto failure = MakeFoldersFor(path)) return {ERROR_CANTWRITE, *failure};
  if (auto failure = MakePrivate(folder, 0700)) return {ERROR_CANTWRITE, *failure};
  const FolderLock lock(folder);
  RegistryRead read = ReadRegistryStore(path);
  if (read.status != ERROR_SUCCESS) return {read.status, std::move(read.problem)};
  change(read.store);
  if (auto failure = MakePrivate(path, 0600)) return {ERROR_CANTWRITE, *failure};
  if (auto failure = ReplaceFileAtomically(path, read.store.Serialize(), 0600))
    return {ERROR_CANTWRITE, *failure};
  return {};
}

}  // namespace orbelune
