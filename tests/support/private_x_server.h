#pragma once
// The one way the tests start an X server of their own: an Xvfb with the
// screens asked for, on a display it picks itself (no clash with other
// servers), made the display of this process and of the programs it starts
// (DISPLAY) while it runs.
#include <memory>
#include <string>
#include <vector>

#include "support/child_process.h"

namespace orbelune::test {

class PrivateXServer {
 public:
  // `screens`: one "WIDTHxHEIGHTxDEPTH" a screen.
  explicit PrivateXServer(const std::vector<std::string>& screens);
  ~PrivateXServer();  // the server ends; DISPLAY is left as it was before
  PrivateXServer(const PrivateXServer&) = delete;
  PrivateXServer& operator=(const PrivateXServer&) = delete;

  bool Up() const { return !display_.empty(); }
  std::string display() const { return display_; }  // ":N"
  // ":N.S", the display with screen S as its default.
  std::string Screen(int number) const { return display_ + "." + std::to_string(number); }

 private:
  std::unique_ptr<ChildProcess> server_;
  std::string display_, previousDisplay_;
  bool hadDisplay_ = false;
};

}  // namespace orbelune::test
