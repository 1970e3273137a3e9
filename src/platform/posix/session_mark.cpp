#include "platform/posix/session_mark.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>

namespace orbelune {
namespace {

std::string MarkPath(const std::string& name) {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  if (!runtime || *runtime != '/' || !wayland || !*wayland) return "";
  std::string session = wayland;
  for (char& c : session)
    if (c == '/') c = '_';
  return std::string(runtime) + "/orbelune-" + name + "-" + session + ".lock";
}

int OpenMark(const std::string& name) {
  const std::string path = MarkPath(name);
  if (path.empty()) return -1;
  return ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
}

}  // namespace

SessionMark::SessionMark(const std::string& name) : fd_(OpenMark(name)) {
  if (fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd_);
    fd_ = -1;
  }
}

SessionMark::~SessionMark() {
  if (fd_ >= 0) ::close(fd_);
}

bool SessionMark::HeldElsewhere(const std::string& name) {
  const int fd = OpenMark(name);
  if (fd < 0) return false;
  const bool held = ::flock(fd, LOCK_SH | LOCK_NB) != 0;
  ::close(fd);
  return held;
}

}  // namespace orbelune
