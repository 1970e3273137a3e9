// Which platform the show believes it runs on.
#include <gtest/gtest.h>

#include "hosts/show_state.h"
#include "platform/version.h"

namespace orbelune {
namespace {

// 148 is the size of the ANSI record: five 32-bit fields and 128 characters. With 147 the call
// fails and the platform stays 0.
TEST(GetVersionExATest, FillsOnlyARecordThatGivesItsOwnSize) {
  OSVERSIONINFOA info;
  info.dwOSVersionInfoSize = 148;
  EXPECT_NE(GetVersionExA(&info), 0);
  EXPECT_EQ(info.dwPlatformId, VER_PLATFORM_WIN32_WINDOWS);

  OSVERSIONINFOA wrongSize;
  wrongSize.dwOSVersionInfoSize = 147;
  EXPECT_EQ(GetVersionExA(&wrongSize), 0);
  EXPECT_EQ(wrongSize.dwPlatformId, 0u);
  EXPECT_EQ(GetVersionExA(nullptr), 0);
}

TEST(GetPlatformIdTest, ReportsPlatform1SoThatTheShowChecksThePasswordItself) {
  ShowState s;
  // Starting from 2, for which the close check asks no password, shows that the 1 comes from the
  // call.
  s.PlatformId = 2;
  GetPlatformId(s);
  EXPECT_EQ(s.Version.dwOSVersionInfoSize, 148u);
  EXPECT_EQ(s.PlatformId, 1);
}

}  // namespace
}  // namespace orbelune
