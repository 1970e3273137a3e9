#pragma once
#include <chrono>
#include <filesystem>
#include <functional>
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

// Runs work(0), work(1), ... in a child process and kills it (SIGKILL) after a
// pause of up to maxPause, `times` times over; check(round) runs after each
// kill. The pauses come from a fixed seed, so every run kills alike.
#ifndef _WIN32
void KillWhileWorking(int times, std::chrono::microseconds maxPause,
                      const std::function<void(long)>& work, const std::function<void(int)>& check);
#endif

// The names in a folder, sorted.
std::vector<std::string> NamesIn(const std::filesystem::path& folder);

// The reason a write into a folder that does not exist fails with, in the
// system's words.
std::string MissingFolderReason();

std::string ReadFile(const std::string& path);
// The lines of a text that are not empty (a program's error output).
std::vector<std::string> NonEmptyLines(const std::string& text);
void WriteFile(const std::string& path, const std::string& bytes);

}  // namespace orbelune::test
