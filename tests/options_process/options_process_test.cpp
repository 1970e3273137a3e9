// The options as a user meets them: the program run without any display.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cctype>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "support/child_process.h"
#include "support/test_support.h"

namespace orbelune {
namespace {

// Long enough for any answer; a program that reads forever gets no status.
constexpr double kPatience = 60;

struct Answer {
  int status = -1;
  std::string out, err;
};

// Runs the program with `args` (words parted by blanks) and no display at
// all, with `home` as the home folder.
Answer RunOrbeluneAt(const std::filesystem::path& home, const std::string& args,
                     const std::string& binary = ORBELUNE_BINARY) {
  std::vector<std::string> argv{binary};
  std::istringstream words(args);
  for (std::string word; words >> word;) argv.push_back(word);
  test::ChildProcess program(argv, {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_RUNTIME_DIR",
                                    "XDG_CONFIG_HOME", "HOME=" + home.string()},
                             test::ChildStreams{test::ErrorStream::File, {}, true});
  Answer answer;
  if (program.WaitForExit(kPatience)) answer.status = program.status();
  answer.out = program.Output();
  answer.err = program.ErrorOutput();
  return answer;
}

// Whether `text` names `option` as a whole word ("--star" is not in "--stars").
bool NamesOption(const std::string& text, const std::string& option) {
  for (std::size_t at = text.find(option); at != std::string::npos; at = text.find(option, at + 1)) {
    const char next = at + option.size() < text.size() ? text[at + option.size()] : ' ';
    if (!std::isalnum(static_cast<unsigned char>(next)) && next != '-') return true;
  }
  return false;
}

Answer RunOrbelune(const std::string& args) {
  const test::TempDir home;
  return RunOrbeluneAt(home.path(), args);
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
                             "version", "display", "add\\-to\\-xscreensaver"})
    EXPECT_NE(manual.find(std::string("\\-\\-") + option), std::string::npos) << option;
  for (const char* option : {"--root", "--window-id", "--window", "--fps", "--delay", "--record",
                             "--display", "--add-to-xscreensaver"})
    EXPECT_NE(usage.find(option), std::string::npos) << option;
  EXPECT_NE(description.find("arg-set=\"--fps\""), std::string::npos);
  EXPECT_NE(description.find("<command arg=\"--root\"/>"), std::string::npos);

  // Every setting: an option in the help and the manual, and a control in
  // the daemon's settings dialog (a value with %, or a check box's switch).
  const struct {
    const char* option;
    const char* control;
  } settings[] = {
      {"message", "arg=\"--message %\""},      {"font", "arg=\"--font %\""},
      {"bold", "arg-set=\"--bold\""},          {"italic", "arg-set=\"--italic\""},
      {"color", "arg=\"--color %\""},          {"shadow", "arg-set=\"--shadow\""},
      {"count", "arg=\"--count %\""},          {"speed", "arg=\"--speed %\""},
      {"starfield", "arg-unset=\"--no-starfield\""}, {"stars", "arg=\"--stars %\""},
      {"star-colors", "arg-set=\"--star-colors\""},
  };
  for (const auto& s : settings) {
    std::string roff = std::string("\\-\\-") + s.option;
    for (std::size_t at = roff.find('-', 4); at != std::string::npos; at = roff.find('-', at + 2))
      roff.insert(at, "\\");
    EXPECT_NE(manual.find(roff), std::string::npos) << roff;
    EXPECT_TRUE(NamesOption(usage, std::string("--") + s.option)) << s.option;
    EXPECT_NE(description.find(s.control), std::string::npos) << s.control;
  }
  // Sliders and number boxes with the ranges that the settings dialog keeps.
  for (const char* range : {"low=\"5\" high=\"99\" default=\"15\"",
                            "low=\"1\" high=\"100\" default=\"70\"",
                            "low=\"1\" high=\"10\" default=\"5\""})
    EXPECT_NE(description.find(range), std::string::npos) << range;
  // No options alone open the settings, so no option is "the default".
  EXPECT_EQ(usage.find("the default"), std::string::npos);
}

TEST(OptionsProcessTest, AddToXScreenSaverMakesTheFileFromTheDaemonsDefaultsOnce) {
  if (!std::filesystem::exists("/etc/X11/app-defaults/XScreenSaver"))
    GTEST_SKIP() << "xscreensaver is not installed (scripts/install-deps.sh installs it)";
  const test::TempDir home;
  const std::string file = home.file(".xscreensaver");
  const Answer made = RunOrbeluneAt(home.path(), "--add-to-xscreensaver");
  EXPECT_EQ(made.status, 0) << made.err;
  EXPECT_NE(made.out.find("made from xscreensaver's defaults"), std::string::npos) << made.out;
  const std::string text = test::ReadFile(file);
  EXPECT_NE(text.find("\nprograms:"), std::string::npos);
  EXPECT_NE(text.find("maze --root"), std::string::npos);  // the daemon's own modes stay
  // Not on the PATH, so by its full path.
  EXPECT_NE(text.find("\"Orbelune\"  " ORBELUNE_BINARY " --root"), std::string::npos) << text;

  const Answer again = RunOrbeluneAt(home.path(), "--add-to-xscreensaver");
  EXPECT_EQ(again.status, 0) << again.err;
  EXPECT_NE(again.out.find("already"), std::string::npos) << again.out;
  EXPECT_EQ(test::ReadFile(file), text);
}

TEST(OptionsProcessTest, AddToXScreenSaverKeepsTheUsersFileButForOneLine) {
  const test::TempDir home;
  const std::string file = home.file(".xscreensaver");
  const std::string mine = "# mine\ntimeout: 0:05:00\nprograms:\t\\\n\tmaze --root\t\\n\nlock: True\n";
  test::WriteFile(file, mine);
  ::chmod(file.c_str(), 0600);
  const Answer added = RunOrbeluneAt(home.path(), "--add-to-xscreensaver");
  EXPECT_EQ(added.status, 0) << added.err;
  const std::string text = test::ReadFile(file);
  EXPECT_EQ(text.substr(0, 48), mine.substr(0, 48));
  EXPECT_NE(text.find(ORBELUNE_BINARY " --root"), std::string::npos) << text;
  EXPECT_EQ(text.substr(text.size() - 11), "lock: True\n");
  struct stat info {};
  ASSERT_EQ(::stat(file.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  // Replaced in one step: nothing else is left beside it.
  std::size_t entries = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(home.path())) ++entries;
  EXPECT_EQ(entries, 1u);

  // A file the user made read-only is left alone, and the user is told.
  const std::string other = "programs: maze --root\n";
  test::WriteFile(file, other);
  ::chmod(file.c_str(), 0400);
  const Answer refused = RunOrbeluneAt(home.path(), "--add-to-xscreensaver");
  EXPECT_EQ(refused.status, 1);
  EXPECT_NE(refused.err.find(".xscreensaver"), std::string::npos) << refused.err;
  EXPECT_EQ(test::ReadFile(file), other);
}

// What stands in the place of ~/.xscreensaver is read only if it is a
// regular file of a settings file's size: a pipe is not waited on and a
// device is not read until memory runs out.
TEST(OptionsProcessTest, AddToXScreenSaverRefusesWhatIsNoFileOfTheUsers) {
  const struct {
    const char* what;
    void (*make)(const std::string& path);
    const char* why;
  } cases[] = {
      {"a pipe", [](const std::string& path) { ::mkfifo(path.c_str(), 0600); }, "not a regular file"},
      {"a link to /dev/zero",
       [](const std::string& path) { std::filesystem::create_symlink("/dev/zero", path); },
       "not a regular file"},
      {"a file of 2 MB",
       [](const std::string& path) { test::WriteFile(path, "programs: maze --root\n" + std::string(2 << 20, '#')); },
       "larger than"},
  };
  for (const auto& c : cases) {
    const test::TempDir home;
    const std::string file = home.file(".xscreensaver");
    c.make(file);
    const auto before = std::filesystem::symlink_status(file).type();
    const Answer a = RunOrbeluneAt(home.path(), "--add-to-xscreensaver");
    EXPECT_EQ(a.status, 1) << c.what;
    EXPECT_NE(a.err.find(c.why), std::string::npos) << c.what << ": " << a.err;
    EXPECT_EQ(std::filesystem::symlink_status(file).type(), before) << c.what;
  }
}

// A copy of the program under a name of its own is found again by that
// name; the entry carries the settings that differ from the daemon dialog's
// defaults, so that its dialog shows what runs.
TEST(OptionsProcessTest, AddToXScreenSaverAddsACopyOnceWithTheUsersSettings) {
  const test::TempDir home;
  std::filesystem::create_directories(home.path() / "bin");
  const std::string copy = home.file("bin/orbelune-dev");
  std::filesystem::copy_file(ORBELUNE_BINARY, copy);
  std::filesystem::create_directories(home.path() / ".config/orbelune");
  test::WriteFile(home.file(".config/orbelune/orbelune.ini"),
                  "[orbelune]\nPlayspeed=40\nStarEnabl=0\nUserText=Hello   there\n");
  const std::string file = home.file(".xscreensaver");
  test::WriteFile(file, "programs:\t\\\n\t\tmaze --root\t\\n\\\n\t\tblitspin -root\t\\\n\nlock: True\n");

  const Answer added = RunOrbeluneAt(home.path(), "--add-to-xscreensaver", copy);
  EXPECT_EQ(added.status, 0) << added.err;
  const std::string text = test::ReadFile(file);
  EXPECT_NE(text.find("blitspin -root\t\\\n \\n\\\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\"Orbelune\"  " + copy + " --root --speed 40 --no-starfield\t"), std::string::npos)
      << text;
  EXPECT_EQ(text.find("Hello"), std::string::npos) << "the message is left to the settings file";
  EXPECT_EQ(text.substr(text.size() - 12), "\nlock: True\n");

  const Answer again = RunOrbeluneAt(home.path(), "--add-to-xscreensaver", copy);
  EXPECT_EQ(again.status, 0) << again.err;
  EXPECT_NE(again.out.find("already"), std::string::npos) << again.out;
  EXPECT_EQ(test::ReadFile(file), text);
}

}  // namespace
}  // namespace orbelune
