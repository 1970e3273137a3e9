#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "core/error_trap.h"

namespace orbelune::test {

// Records the errors that traps report, instead of showing message boxes.
class ReportedErrors {
 public:
  ReportedErrors();
  ~ReportedErrors();
  struct Entry {
    std::string context;
    std::int32_t code;
  };
  const std::vector<Entry>& entries() const;
  void clear();
};

// A fresh folder that is removed with everything in it at the end of the test.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  const std::filesystem::path& path() const { return path_; }
  std::string file(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

// The error code a statement raises; 0 when it raises none.
template <class Statement>
std::int32_t RaisedCode(Statement&& statement) {
  try {
    statement();
  } catch (const RuntimeError& e) {
    return e.code;
  }
  return 0;
}

std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& bytes);

}  // namespace orbelune::test
