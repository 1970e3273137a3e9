/*
 * Helpers that let tests record reported errors, work in throwaway folders, kill a process in the
 * middle of its work, and read or write small files. ReportedErrors installs a free function as
 * the reporter, which appends to one list shared by the whole process. KillWhileWorking forks a
 * child for each round and lets the caller check what it left behind.
 */
#include "support/test_support.h"

#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>

#ifdef _WIN32
#include <windows.h>
#endif

namespace orbelune::test {
namespace {
// One list for all ReportedErrors objects: constructing another empties it, and destroying either
// one removes the reporter for both.
std::vector<ReportedErrors::Entry> gEntries;
void Record(std::string_view context, const RuntimeError& e) {
  gEntries.push_back({std::string(context), e.code});
}
}  // namespace

ReportedErrors::ReportedErrors() {
  gEntries.clear();
  SetErrorReporter(&Record);
}
ReportedErrors::~ReportedErrors() { SetErrorReporter(nullptr); }
const std::vector<ReportedErrors::Entry>& ReportedErrors::entries() const { return gEntries; }
void ReportedErrors::clear() { gEntries.clear(); }

TempDir::TempDir() {
  // A name no one else holds: create_directory fails when it exists.
  std::random_device seed;
  std::mt19937_64 random(seed());
  const auto base = std::filesystem::temp_directory_path();
  for (;;) {
    path_ = base / ("orbelune-test-" + std::to_string(random()));
    // False means the name is taken, so another number is drawn; other failures, such as a missing
    // base folder, throw and end the loop.
    if (std::filesystem::create_directory(path_)) break;
  }
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all);
}
TempDir::~TempDir() {
  std::error_code ignored;
  // A test may have taken away the folder's rights, and without them its entries could not be
  // removed. Errors are dropped because a destructor must not throw.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ignored);
  std::filesystem::remove_all(path_, ignored);
}

#ifndef _WIN32
void KillWhileWorking(int times, std::chrono::microseconds maxPause,
                      const std::function<void(long)>& work, const std::function<void(int)>& check) {
  // The fixed seed repeats the same sequence of random numbers in each call.
  std::mt19937 random(20261213);
  std::uniform_int_distribution<long> pause(0, maxPause.count());
  for (int round = 0; round < times; ++round) {
    const pid_t pid = ::fork();
    if (pid == 0) {
      // The child never leaves this loop by itself, so it cannot run on into the parent's test
      // code.
      for (long i = 0;; ++i) work(i);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(pause(random)));
    ::kill(pid, SIGKILL);
    // Waiting reaps the child and makes sure it is gone before `check` looks at the result.
    int status = 0;
    ::waitpid(pid, &status, 0);
    check(round);
  }
}
#endif

std::vector<std::string> NamesIn(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  // Directory iteration has no set order; sorting lets tests compare whole lists.
  std::sort(names.begin(), names.end());
  return names;
}

std::string MissingFolderReason() {
#ifdef _WIN32
  char* text = nullptr;
  ::FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                       FORMAT_MESSAGE_IGNORE_INSERTS,
                   nullptr, ERROR_PATH_NOT_FOUND, 0, reinterpret_cast<char*>(&text), 0, nullptr);
  std::string reason = text ? text : "";
  ::LocalFree(text);
  while (!reason.empty() && (reason.back() == '\n' || reason.back() == '\r' || reason.back() == ' '))
    reason.pop_back();
  return reason;
#else
  return "No such file or directory";
#endif
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  // A missing file and an empty one both give an empty string.
  s << in.rdbuf();
  return s.str();
}

std::vector<std::string> NonEmptyLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) lines.push_back(line);
  return lines;
}

void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

}  // namespace orbelune::test
