#pragma once
// Orbelune started by a test as a desktop or a screen-saver daemon would
// start it, and the checks of how it ended.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "support/child_process.h"
#include "support/test_support.h"

namespace orbelune::test {

// Its own home (default settings), the X11 platform, and the toolkit's X error
// messages switched on, so that an X error would show in its error output;
// `env` may change any of these (NAME=value, or NAME alone to unset it).
inline std::unique_ptr<ChildProcess> StartOrbelune(std::vector<std::string> args,
                                                   const TempDir& home,
                                                   std::vector<std::string> env = {},
                                                   const std::string& program = ORBELUNE_BINARY) {
  args.insert(args.begin(), program);
  std::vector<std::string> all{"HOME=" + home.path().string(),
                               "XDG_CONFIG_HOME=" + home.file("config"), "QT_QPA_PLATFORM=xcb",
                               "QT_LOGGING_RULES=qt.qpa.xcb.debug=true"};
  all.insert(all.end(), env.begin(), env.end());  // the caller's word is the last
  return std::make_unique<ChildProcess>(args, all);
}

// The same, run from a copy of the program in `home`: the settings file it
// reads is then `home`/orbelune.ini, beside the copy, which the test may write.
inline std::unique_ptr<ChildProcess> StartOrbeluneCopy(std::vector<std::string> args,
                                                       const TempDir& home,
                                                       std::vector<std::string> env = {}) {
  const std::string program = home.file("orbelune");
  if (!std::filesystem::exists(program)) std::filesystem::copy_file(ORBELUNE_BINARY, program);
  return StartOrbelune(std::move(args), home, std::move(env), program);
}

// Ended within `seconds`, with status 0 and without an X error.
inline void ExpectCleanEnd(ChildProcess& program, double seconds = 5.0) {
  ASSERT_TRUE(program.WaitForExit(seconds)) << "the program did not end";
  EXPECT_EQ(program.status(), 0);
  EXPECT_EQ(program.ErrorOutput().find("XCB error"), std::string::npos) << program.ErrorOutput();
}

// Ended by `signal` within `seconds` (as a display mode ends once it has
// cleaned up after the daemon's stop signal), without an X error.
inline void ExpectEndBySignal(ChildProcess& program, int signal, double seconds = 5.0) {
  ASSERT_TRUE(program.WaitForExit(seconds)) << "the program did not end";
  EXPECT_EQ(program.status(), 128 + signal);
  EXPECT_EQ(program.ErrorOutput().find("XCB error"), std::string::npos) << program.ErrorOutput();
}

}  // namespace orbelune::test
