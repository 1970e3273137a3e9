#pragma once
// Points the registry store at a fresh folder for the length of a test.
#include <cstdlib>
#include <string>

#include "platform/registry.h"
#include "support/test_support.h"

namespace orbelune::test {

class ScopedRegistry {
 public:
  ScopedRegistry() {
    if (const char* old = std::getenv("XDG_CONFIG_HOME")) old_ = old;
    ::setenv("XDG_CONFIG_HOME", dir_.path().c_str(), 1);
  }
  ~ScopedRegistry() {
    if (old_)
      ::setenv("XDG_CONFIG_HOME", old_->c_str(), 1);
    else
      ::unsetenv("XDG_CONFIG_HOME");
  }
  std::string file() const { return RegistryFilePath(); }
  const TempDir& dir() const { return dir_; }

 private:
  TempDir dir_;
  std::optional<std::string> old_;
};

}  // namespace orbelune::test
