// When the display goes (the X server killed under it), every mode ends with
// status 1 and one line on standard error, and nothing of the process is
// freed twice on the way out.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/foreign_display.h"
#include "support/private_x_server.h"
#include "support/program_under_test.h"

namespace orbelune::test {
namespace {

class DisplayEndTest : public ::testing::TestWithParam<const char*> {};

TEST_P(DisplayEndTest, EndsWithStatus1AndOneLineWhenTheServerIsKilled) {
  auto server = std::make_unique<PrivateXServer>(std::vector<std::string>{"640x480x24"});
  ASSERT_TRUE(server->Up());
  TempDir home;
  std::vector<std::string> args{GetParam()};
  std::unique_ptr<ForeignDisplay> other;
  if (args[0] == "/p") {
    other = std::make_unique<ForeignDisplay>();
    args.push_back(std::to_string(other->CreateWindow(152, 112)));
  }
  // No debugging output of the toolkit: only what the end itself says.
  auto program = StartOrbelune(
      args, home, {"QT_LOGGING_RULES", ORBELUNE_LSAN_OPTIONS});
  // Running, drawing, with its windows up.
  ASSERT_FALSE(program->WaitForExit(2.0)) << program->ErrorOutput();
  other.reset();  // the preview window's program ends only with the server
  server.reset();
  ASSERT_TRUE(program->WaitForExit(20.0)) << "still running without a display";
  EXPECT_EQ(program->status(), 1) << program->ErrorOutput();
  EXPECT_EQ(NonEmptyLines(program->ErrorOutput()).size(), 1u) << program->ErrorOutput();
}

INSTANTIATE_TEST_SUITE_P(Modes, DisplayEndTest, ::testing::Values("/s", "--root", "/p"),
                         [](const auto& p) {
                           const std::string mode = p.param;
                           return mode == "/s" ? std::string("Show")
                                  : mode == "/p" ? std::string("Preview")
                                                 : std::string("DaemonMode");
                         });

}  // namespace
}  // namespace orbelune::test
