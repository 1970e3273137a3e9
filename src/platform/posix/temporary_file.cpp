#include "platform/posix/temporary_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>

namespace orbelune {
namespace {

constexpr std::string_view kSuffix = ".tmp";
constexpr std::size_t kRandomLength = 6;
constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

// The name's part of a temporary file's name; a long name is cut, so that
// the temporary file's name still fits the file system's limit (255 bytes)
// when the name itself does.
constexpr std::size_t kLongestName = 255;
std::string Prefix(const std::string& name) {
  const std::size_t room = kLongestName - 2 - kRandomLength - kSuffix.size();
  return "." + name.substr(0, room) + ".";
}

std::string RandomPart() {
  unsigned char bytes[kRandomLength];
  if (::getrandom(bytes, sizeof bytes, 0) != static_cast<ssize_t>(sizeof bytes)) {
    // Without the kernel's random source the clock and the pid still differ
    // between tries; O_EXCL below keeps two writers apart in any case.
    struct timespec now {};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    unsigned long seed = static_cast<unsigned long>(now.tv_nsec) ^ static_cast<unsigned long>(::getpid());
    for (unsigned char& b : bytes) b = static_cast<unsigned char>(seed >>= 5);
  }
  std::string part;
  for (unsigned char b : bytes) part += kAlphabet[b % kAlphabet.size()];
  return part;
}

bool IsTemporaryName(std::string_view entry, const std::string& prefix) {
  if (entry.size() != prefix.size() + kRandomLength + kSuffix.size()) return false;
  if (!entry.starts_with(prefix) || !entry.ends_with(kSuffix)) return false;
  const std::string_view random = entry.substr(prefix.size(), kRandomLength);
  return random.find_first_not_of(kAlphabet) == std::string_view::npos;
}

bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// True when the name still names the file open as fd.
bool StillNamed(int dirFd, const char* name, int fd) {
  struct stat byName {}, byFd {};
  return ::fstatat(dirFd, name, &byName, AT_SYMLINK_NOFOLLOW) == 0 && ::fstat(fd, &byFd) == 0 &&
         SameFile(byName, byFd);
}

void RemoveIfDead(int dirFd, const char* name) {
  const int fd = ::openat(dirFd, name, O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return;
  struct stat st {};
  // A writer holds its lock from creation to rename; a lock we can take
  // belongs to nobody.
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() &&
      ::flock(fd, LOCK_EX | LOCK_NB) == 0 && StillNamed(dirFd, name, fd))
    ::unlinkat(dirFd, name, 0);
  ::close(fd);
}

}  // namespace

std::optional<TemporaryFile> TemporaryFile::Create(const std::string& folder,
                                                   const std::string& name, mode_t mode) {
  constexpr int kTries = 100;
  for (int i = 0; i < kTries; ++i) {
    const std::string path = folder + "/" + Prefix(name) + RandomPart() + std::string(kSuffix);
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      return std::nullopt;
    }
    while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) {
    }
    // Another writer may have taken the new file for a dead one's between its
    // creation and the lock; then it is gone, and another name is tried.
    if (StillNamed(AT_FDCWD, path.c_str(), fd)) return TemporaryFile(fd, path);
    ::close(fd);
  }
  errno = EEXIST;
  return std::nullopt;
}

TemporaryFile::TemporaryFile(TemporaryFile&& other) noexcept
    : fd_(other.fd_), path_(std::move(other.path_)) {
  other.fd_ = -1;
  other.path_.clear();
}

TemporaryFile::~TemporaryFile() {
  if (!path_.empty()) ::unlink(path_.c_str());
  if (fd_ >= 0) ::close(fd_);  // closing lets the lock go
}

bool TemporaryFile::RenameTo(const std::string& path) {
  if (::rename(path_.c_str(), path.c_str()) != 0) return false;
  path_.clear();
  return true;
}

void RemoveDeadTemporaryFiles(const std::string& folder, const std::string& name) {
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return;
  const std::string prefix = Prefix(name);
  while (const dirent* entry = ::readdir(dir)) {
    if (IsTemporaryName(entry->d_name, prefix)) RemoveIfDead(::dirfd(dir), entry->d_name);
  }
  ::closedir(dir);
}

}  // namespace orbelune
