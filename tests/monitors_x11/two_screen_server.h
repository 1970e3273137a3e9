#pragma once
// A private Xvfb with two X screens of different sizes, made the display of
// this process and of the programs it starts (DISPLAY) while it runs.
#include <sys/types.h>

#include <string>

namespace orbelune::test {

class TwoScreenServer {
 public:
  static constexpr int kWidth0 = 1024, kHeight0 = 768, kWidth1 = 800, kHeight1 = 600;

  TwoScreenServer();
  ~TwoScreenServer();
  TwoScreenServer(const TwoScreenServer&) = delete;
  TwoScreenServer& operator=(const TwoScreenServer&) = delete;

  bool Up() const { return !display_.empty(); }
  // ":N.S", the display with screen S as its default.
  std::string Screen(int number) const { return display_ + "." + std::to_string(number); }

 private:
  pid_t pid_ = -1;
  std::string display_;  // ":N"
};

}  // namespace orbelune::test
