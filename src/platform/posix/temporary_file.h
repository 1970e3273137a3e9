#pragma once
// The temporary files that file replacement writes beside the file it
// replaces: ".NAME.XXXXXX.tmp", each locked by its writer while it exists, so
// that the one of a writer that died (its lock gone with it) is known as such.
#include <optional>
#include <string>
#include <sys/types.h>

namespace orbelune {

class TemporaryFile {
 public:
  // A new, empty, locked temporary file for `name` in `folder`, created with
  // `mode` (less the umask). Empty with errno set when none can be made.
  static std::optional<TemporaryFile> Create(const std::string& folder, const std::string& name,
                                             mode_t mode);
  TemporaryFile(TemporaryFile&& other) noexcept;
  TemporaryFile& operator=(TemporaryFile&&) = delete;
  ~TemporaryFile();  // removes the file unless it was renamed, then unlocks

  int fd() const { return fd_; }
  // Renames the file to `path`; false with errno set when that fails.
  bool RenameTo(const std::string& path);

 private:
  TemporaryFile(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}
  int fd_;
  std::string path_;  // empty once renamed
};

// Removes the temporary files for `name` in `folder` whose writer is gone.
void RemoveDeadTemporaryFiles(const std::string& folder, const std::string& name);

}  // namespace orbelune
