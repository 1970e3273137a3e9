#include "platform/posix/login_password.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "platform/posix/password_change.h"
#include "platform/posix/password_store.h"
#include "support/test_support.h"

namespace orbelune {
namespace {

using test::ReadFile;
using test::TempDir;
using test::WriteFile;

constexpr const char* kUser = "orbelune-pam-test";
constexpr const char* kPassword = "Heron-Walnut-5519";

// The service file as the package installs it, in a folder of its own beside
// the system's authentication that it includes.
LoginService ServiceIn(const TempDir& dir) {
  WriteFile(dir.file("orbelune"), ReadFile(ORBELUNE_PAM_SERVICE));
  WriteFile(dir.file("common-auth"), ReadFile("/etc/pam.d/common-auth"));
  return LoginService{"orbelune", dir.path().string()};
}

bool Shell(const std::string& command) { return std::system(command.c_str()) == 0; }

// A user of this system whose password the test sets: needs root.
class LoginPasswordTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to make a user with a known password";
    ASSERT_TRUE(Shell(std::string("id ") + kUser + " >/dev/null 2>&1 || useradd --system --no-create-home "
                    "--shell /usr/sbin/nologin " + kUser));
    FILE* chpasswd = ::popen("chpasswd", "w");
    ASSERT_NE(chpasswd, nullptr);
    std::fprintf(chpasswd, "%s:%s\n", kUser, kPassword);
    ASSERT_EQ(::pclose(chpasswd), 0);
    service_ = ServiceIn(dir_);
  }
  TempDir dir_;
  LoginService service_;
};

TEST_F(LoginPasswordTest, TheUsersOwnPasswordMatchesAndNoOther) {
  EXPECT_EQ(LoginServiceProblem(service_), std::nullopt);
  EXPECT_EQ(CheckLoginPassword(service_, kUser, kPassword), PasswordVerdict::Match);
  for (const char* wrong : {"heron-walnut-5519", ""}) {
    SCOPED_TRACE(wrong);
    EXPECT_EQ(CheckLoginPassword(service_, kUser, wrong), PasswordVerdict::Mismatch);
  }
  // A zero byte would make PAM see only what stands before it.
  EXPECT_EQ(CheckLoginPassword(service_, kUser, std::string(kPassword) + std::string(1, '\0') + "x"),
            PasswordVerdict::Mismatch);
  EXPECT_EQ(CheckLoginPassword(service_, "orbelune-no-such-user", kPassword), PasswordVerdict::Mismatch);
}

TEST_F(LoginPasswordTest, WithoutTheServiceFileNothingIsChecked) {
  std::filesystem::remove(dir_.file("orbelune"));
  const auto problem = LoginServiceProblem(service_);
  ASSERT_TRUE(problem);
  EXPECT_NE(problem->find(dir_.file("orbelune")), std::string::npos) << *problem;
  EXPECT_EQ(CheckLoginPassword(service_, kUser, kPassword), PasswordVerdict::CannotCheck);
  // Nor can a show be locked with it, nor the choice be made.
  TempDir home;
  const std::string store = home.file("registry.reg");
  PasswordState state;
  state.loginPassword = true;
  state.loginService = service_;
  EXPECT_FALSE(CanCheckPassword(state));
  EXPECT_NE(CannotCheckReason(state).find("PAM service file"), std::string::npos);
  const ChangeOutcome refused = ChangeScreenSaverPassword(store, {"", "", "", true, true}, service_);
  EXPECT_FALSE(refused.done);
  EXPECT_NE(refused.message.find("PAM service file"), std::string::npos) << refused.message;
  EXPECT_FALSE(std::filesystem::exists(store));
}

}  // namespace
}  // namespace orbelune
