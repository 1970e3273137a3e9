#include "support/test_support.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>

namespace orbelune::test {
namespace {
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
  std::string pattern = (std::filesystem::temp_directory_path() / "orbelune-test-XXXXXX").string();
  path_ = ::mkdtemp(pattern.data());
}
TempDir::~TempDir() {
  std::error_code ignored;
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ignored);
  std::filesystem::remove_all(path_, ignored);
}

void KillWhileWorking(int times, std::chrono::microseconds maxPause,
                      const std::function<void(long)>& work, const std::function<void(int)>& check) {
  std::mt19937 random(20261213);
  std::uniform_int_distribution<long> pause(0, maxPause.count());
  for (int round = 0; round < times; ++round) {
    const pid_t pid = ::fork();
    if (pid == 0) {
      for (long i = 0;; ++i) work(i);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(pause(random)));
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    check(round);
  }
}

std::vector<std::string> NamesIn(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

}  // namespace orbelune::test
