#include "support/test_support.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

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
