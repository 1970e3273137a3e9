#include "platform/posix/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace orbelune {
namespace {

struct FileCloser {
  int fd;
  ~FileCloser() { ::close(fd); }
};

RegularFileRead Refused(std::string problem) {
  return {RegularFileRead::Status::Refused, {}, std::move(problem)};
}

}  // namespace

RegularFileRead ReadRegularFile(const std::string& path, std::size_t maxBytes) {
  // Not blocking: opening a pipe for reading would wait for a writer.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    if (errno == ENOENT) return {};
    return Refused(std::strerror(errno));
  }
  const FileCloser closer{fd};
  struct stat st {};
  if (::fstat(fd, &st) != 0) return Refused(std::strerror(errno));
  if (!S_ISREG(st.st_mode)) return Refused("not a regular file");
  RegularFileRead read{RegularFileRead::Status::Read, {}, {}};
  char buffer[16384];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return Refused(std::strerror(errno));
    if (n == 0) return read;
    read.bytes.append(buffer, static_cast<std::size_t>(n));
    if (read.bytes.size() > maxBytes) return {RegularFileRead::Status::TooLarge, {}, {}};
  }
}

}  // namespace orbelune
