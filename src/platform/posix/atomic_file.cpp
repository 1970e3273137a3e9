#include "platform/posix/atomic_file.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/posix/temporary_file.h"

namespace orbelune {
namespace {

constexpr int kMaxLinks = 40;  // as many as the kernel follows

std::string Reason() { return std::strerror(errno); }

std::string FolderOf(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The file a chain of symbolic links ends at (the path itself when it is no
// link); empty with errno set when the chain is too long or cannot be read.
std::optional<std::string> FinalTarget(std::string path) {
  for (int hops = 0; hops <= kMaxLinks; ++hops) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    char target[PATH_MAX];
    const ssize_t n = ::readlink(path.c_str(), target, sizeof target - 1);
    if (n < 0) return std::nullopt;
    const std::string link(target, static_cast<std::size_t>(n));
    path = !link.empty() && link.front() == '/' ? link : FolderOf(path) + "/" + link;
  }
  errno = ELOOP;
  return std::nullopt;
}

// Why an existing file may not be replaced; empty when it may.
std::optional<std::string> RefusalFor(const std::string& path, const struct stat& st) {
  if (!S_ISREG(st.st_mode)) return "not a regular file";
  // Root may write anywhere, so the permission bits decide for it too.
  if ((st.st_mode & 0222) == 0 || (st.st_uid == ::geteuid() && !(st.st_mode & S_IWUSR)))
    return "the file is read-only";
  if (::access(path.c_str(), W_OK) != 0) return Reason();
  return std::nullopt;
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// The new file takes the old one's mode and, where this process may give it,
// its owner.
bool TakeOver(int fd, const struct stat& old) {
  if ((old.st_uid != ::geteuid() || old.st_gid != ::getegid()) &&
      ::fchown(fd, old.st_uid, old.st_gid) != 0) {
    // Only root may give a file away; the mode is what matters.
  }
  return ::fchmod(fd, old.st_mode & 07777) == 0;
}

// The rename itself reaches the disk only with its folder.
void SyncFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

std::optional<std::string> WhyNotReplaceable(const std::string& path) {
  const auto target = FinalTarget(path);
  if (!target) return Reason();
  struct stat st {};
  if (::stat(target->c_str(), &st) == 0) {
    if (auto refusal = RefusalFor(*target, st)) return refusal;
  } else if (errno != ENOENT) {
    return Reason();
  }
  const std::string folder = FolderOf(*target);
  struct stat dir {};
  if (::stat(folder.c_str(), &dir) != 0 || !S_ISDIR(dir.st_mode))
    return "the folder " + folder + " does not exist";
  if (::access(folder.c_str(), W_OK) != 0) return "the folder " + folder + ": " + Reason();
  return std::nullopt;
}

std::optional<std::string> ReplaceFileAtomically(const std::string& path, std::string_view bytes,
                                                 mode_t newFileMode) {
  const auto target = FinalTarget(path);
  if (!target) return Reason();
  struct stat old {};
  const bool exists = ::stat(target->c_str(), &old) == 0;
  if (!exists && errno != ENOENT) return Reason();
  if (exists) {
    if (auto refusal = RefusalFor(*target, old)) return refusal;
  }

  const std::string folder = FolderOf(*target);
  const std::string name = NameOf(*target);
  RemoveDeadTemporaryFiles(folder, name);
  auto temp = TemporaryFile::Create(folder, name, exists ? (old.st_mode & 0777) : newFileMode);
  if (!temp) return Reason();
  if ((exists && !TakeOver(temp->fd(), old)) || !WriteAll(temp->fd(), bytes) ||
      ::fsync(temp->fd()) != 0 || !temp->RenameTo(*target))
    return Reason();
  SyncFolder(folder);
  return std::nullopt;
}

}  // namespace orbelune
