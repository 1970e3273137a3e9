// The options as a user meets them: the program run without any display.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include "support/test_support.h"

namespace orbelune {
namespace {

struct Answer {
  int status = -1;
  std::string out, err;
};

// Runs the program with `args` (shell words) and no display at all.
Answer RunOrbelune(const std::string& args) {
  const test::TempDir dir;
  const std::string err = dir.file("err");
  const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_RUNTIME_DIR HOME=" +
                              dir.path().string() + " " ORBELUNE_BINARY " " + args + " 2>" + err;
  Answer answer;
  FILE* pipe = ::popen(command.c_str(), "r");
  std::array<char, 4096> buffer{};
  std::size_t n = 0;
  while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) answer.out.append(buffer.data(), n);
  const int status = ::pclose(pipe);
  answer.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  answer.err = test::ReadFile(err);
  return answer;
}

TEST(OptionsProcessTest, HelpAndVersionNeedNoDisplay) {
  for (const char* help : {"--help", "-help", "-h"}) {
    const Answer a = RunOrbelune(help);
    EXPECT_EQ(a.status, 0) << help << a.err;
    EXPECT_NE(a.out.find("Usage: orbelune"), std::string::npos) << help;
    EXPECT_EQ(a.err, "") << help;
  }
  const Answer v = RunOrbelune("--version");
  EXPECT_EQ(v.status, 0);
  EXPECT_EQ(v.out, "orbelune " ORBELUNE_VERSION "\n");
}

TEST(OptionsProcessTest, MistakesSayWhatIsWrongAndTheOptions) {
  for (const char* wrong : {"--bogus", "-window-id", "-window-id abc", "-window-id 0"}) {
    const Answer a = RunOrbelune(wrong);
    EXPECT_EQ(a.status, 1) << wrong;
    EXPECT_EQ(a.out, "") << wrong;
    EXPECT_EQ(a.err.rfind("orbelune: ", 0), 0u) << a.err;
    EXPECT_NE(a.err.find("Usage: orbelune"), std::string::npos) << wrong;
    const std::string what = a.err.substr(0, a.err.find('\n'));
    EXPECT_EQ(what.find("XSCREENSAVER_WINDOW"), std::string::npos) << what;
    EXPECT_EQ(what.find("root"), std::string::npos) << what;
  }
}

TEST(OptionsProcessTest, TheRecorderWritesWhatTheNameAsksForWithoutAWordAboutRuntimeFolders) {
  const test::TempDir dir;
  const std::string gif = dir.file("show.gif");
  const Answer refused = RunOrbelune("--record " + gif + " --frames 2 --size 64x64");
  EXPECT_EQ(refused.status, 2);
  EXPECT_NE(refused.err.find("name the file .webp"), std::string::npos) << refused.err;
  EXPECT_FALSE(std::filesystem::exists(gif));

  const std::string webp = dir.file("show.webp");
  const Answer made = RunOrbelune("--record " + webp + " --frames 2 --size 64x64");
  EXPECT_EQ(made.status, 0) << made.err;
  EXPECT_EQ(test::ReadFile(webp).substr(8, 4), "WEBP");
  EXPECT_EQ(made.err.find("XDG_RUNTIME_DIR"), std::string::npos) << made.err;
}

// Options start with one dash or two, the recorder's as well; a name of up
// to 255 bytes is a name the recorder writes (its temporary file's name is
// cut to fit beside it).
TEST(OptionsProcessTest, TheRecorderTakesOneDashAndTheLongestNames) {
  const test::TempDir dir;
  const std::string webp = dir.file("show.webp");
  const Answer oneDash = RunOrbelune("-record " + webp + " -frames 2 -size 64x64");
  EXPECT_EQ(oneDash.status, 0) << oneDash.err;
  EXPECT_EQ(test::ReadFile(webp).substr(8, 4), "WEBP");
  for (const std::size_t length : {244u, 250u, 255u}) {
    const std::string longest = dir.file(std::string(length - 5, 'n') + ".webp");
    const Answer made = RunOrbelune("--record " + longest + " --frames 2 --size 64x64");
    EXPECT_EQ(made.status, 0) << length << ": " << made.err;
    EXPECT_TRUE(std::filesystem::exists(longest)) << length;
  }
}

// A target the writer would refuse (a device, a read-only file) is refused
// before a frame is made, not after all of them.
TEST(OptionsProcessTest, TheRecorderRefusesATargetItCannotWriteBeforeItRecords) {
  const test::TempDir dir;
  const std::string readOnly = dir.file("kept.webp");
  test::WriteFile(readOnly, "mine");
  std::filesystem::permissions(readOnly, std::filesystem::perms::owner_read);
  const struct {
    std::string path;
    const char* why;
  } cases[] = {{"/dev/null", "not a regular file"}, {readOnly, "read-only"}};
  for (const auto& c : cases) {
    const Answer a = RunOrbelune("--record " + c.path + " --frames 600 --size 64x64");
    EXPECT_EQ(a.status, 1) << c.path;
    EXPECT_NE(a.err.find(c.why), std::string::npos) << a.err;
    EXPECT_EQ(a.err.find("frame 1 of"), std::string::npos) << "frames were made first: " << c.path;
  }
  EXPECT_EQ(test::ReadFile(readOnly), "mine");
}

TEST(OptionsProcessTest, ManualAndDaemonDescriptionOfferTheSameOptions) {
  const std::string usage = RunOrbelune("--help").out;
  const std::string manual = test::ReadFile(ORBELUNE_MANUAL);
  const std::string description = test::ReadFile(ORBELUNE_DESCRIPTION);
  for (const char* option : {"root", "window\\-id", "window", "fps", "delay", "record", "help",
                             "version"})
    EXPECT_NE(manual.find(std::string("\\-\\-") + option), std::string::npos) << option;
  for (const char* option : {"--root", "--window-id", "--window", "--fps", "--delay", "--record"})
    EXPECT_NE(usage.find(option), std::string::npos) << option;
  EXPECT_NE(description.find("arg-set=\"--fps\""), std::string::npos);
  EXPECT_NE(description.find("<command arg=\"--root\"/>"), std::string::npos);
}

}  // namespace
}  // namespace orbelune
