#pragma once
// A mark that one process of ours holds in the user's session: an exclusive
// lock on a file named after the Wayland session in the user's private
// runtime folder ($XDG_RUNTIME_DIR). The kernel lets it go with the process,
// so a process that was killed never stays counted, and no other user can
// take or fake it.
#include <string>

namespace orbelune {

class SessionMark {
 public:
  // Takes the mark `name`, unless another process holds it or there is no
  // runtime folder; held() tells which.
  explicit SessionMark(const std::string& name);
  ~SessionMark();  // lets it go
  SessionMark(const SessionMark&) = delete;
  SessionMark& operator=(const SessionMark&) = delete;
  bool held() const { return fd_ >= 0; }

  // Another process holds the mark `name`.
  static bool HeldElsewhere(const std::string& name);

 private:
  int fd_ = -1;
};

}  // namespace orbelune
