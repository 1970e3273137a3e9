// The recorder run as a program by a user with little of an environment: no
// home, no usable temporary folder, a program folder it cannot write.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "support/child_process.h"
#include "support/test_support.h"

namespace orbelune {
namespace {

// Runs `orbelune --record` as the unprivileged user "nobody", so that the
// program's own folder is not writable; `env` as for ChildProcess.
std::unique_ptr<test::ChildProcess> RecordAsNobody(const test::TempDir& dir,
                                                   std::vector<std::string> env) {
  ::chmod(dir.path().c_str(), 0777);
  env.insert(env.begin(), {"XDG_CONFIG_HOME", "XDG_RUNTIME_DIR", "QT_QPA_PLATFORM"});
  return std::make_unique<test::ChildProcess>(
      std::vector<std::string>{"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups",
                               ORBELUNE_BINARY, "--record", dir.file("show.webp"), "--frames",
                               "2", "--size", "64x64"},
      env);
}

class RecorderProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to run the program as another user";
  }
};

TEST_F(RecorderProgramTest, RunsWithoutHomeOrTemporaryFolderOrWritableProgramFolder) {
  test::TempDir dir;
  auto program = RecordAsNobody(dir, {"HOME", "TMPDIR=/nonexistent/tmp"});
  ASSERT_TRUE(program->WaitForExit(120));
  EXPECT_EQ(program->status(), 0) << program->ErrorOutput();
  EXPECT_GT(std::filesystem::file_size(dir.file("show.webp")), 0u);
}

TEST_F(RecorderProgramTest, MakesNoSettingsFolder) {
  test::TempDir dir;
  auto program = RecordAsNobody(dir, {"HOME=" + dir.path().string()});
  ASSERT_TRUE(program->WaitForExit(120));
  EXPECT_EQ(program->status(), 0) << program->ErrorOutput();
  EXPECT_EQ(test::NamesIn(dir.path()), std::vector<std::string>{"show.webp"});
}

}  // namespace
}  // namespace orbelune
