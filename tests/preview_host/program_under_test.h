#pragma once
// Orbelune started by a test as a desktop or a screen-saver daemon would
// start it, and the checks of how it ended.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "preview_host/child_process.h"
#include "support/test_support.h"

namespace orbelune::test {

// Its own home (default settings), the X11 platform, and the toolkit's X error
// messages switched on, so that an X error would show in its error output.
inline std::unique_ptr<ChildProcess> StartOrbelune(std::vector<std::string> args,
                                                   const TempDir& home,
                                                   std::vector<std::string> env = {}) {
  args.insert(args.begin(), ORBELUNE_BINARY);
  env.push_back("HOME=" + home.path().string());
  env.push_back("XDG_CONFIG_HOME=" + home.file("config"));
  env.push_back("QT_QPA_PLATFORM=xcb");
  env.push_back("QT_LOGGING_RULES=qt.qpa.xcb.debug=true");
  return std::make_unique<ChildProcess>(args, env);
}

// Ended within `seconds`, with status 0 and without an X error.
inline void ExpectCleanEnd(ChildProcess& program, double seconds = 5.0) {
  ASSERT_TRUE(program.WaitForExit(seconds)) << "the program did not end";
  EXPECT_EQ(program.status(), 0);
  EXPECT_EQ(program.ErrorOutput().find("XCB error"), std::string::npos) << program.ErrorOutput();
}

}  // namespace orbelune::test
