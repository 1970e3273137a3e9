#include "platform/profile.h"

#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <functional>
#include <optional>
#include <vector>

#include "support/test_support.h"

namespace orbelune {
namespace {

using test::ReadFile;
using test::TempDir;
using test::WriteFile;

std::string Get(const std::string& path, const char* key, const char* def = "DEF",
                std::size_t size = 128, const char* section = "orbelune") {
  return GetPrivateProfileStringA(section, key, def, size, path);
}

TEST(ProfileReadTest, NamesIgnoreCaseAndValuesAreTrimmedAndUnquoted) {
  TempDir dir;
  const auto ini = dir.file("a.ini");
  WriteFile(ini,
            "; comment\n[Other]\nUserText=other\n[ OrBeLuNe ]\n  usertext  =  \"  Hi there \"  \n"
            "NumPics='12'\nEmpty=\nQuoteOnce=\"a\"b\"\n");
  EXPECT_EQ(Get(ini, "USERTEXT"), "  Hi there ");
  EXPECT_EQ(Get(ini, "NumPics"), "12");
  EXPECT_EQ(Get(ini, "Empty"), "");          // present but empty: not the default
  EXPECT_EQ(Get(ini, "QuoteOnce"), "a\"b");  // one pair only
  EXPECT_EQ(Get(ini, "Missing"), "DEF");
  EXPECT_EQ(Get(ini, "UserText", "DEF", 128, "nosuch"), "DEF");
  EXPECT_EQ(Get(dir.file("none.ini"), "UserText"), "DEF");
}

// The buffer of 128 holds 127 characters of UTF-8 text, however many bytes
// each takes, and a value is never cut inside one.
TEST(ProfileReadTest, ReadsAtMostBufferMinusOneCharactersNeverAPartOfOne) {
  TempDir dir;
  const auto ini = dir.file("a.ini");
  const auto times = [](int n, const std::string& character) {
    std::string text;
    for (int i = 0; i < n; ++i) text += character;
    return text;
  };
  const std::string de = "\xD0\xB4", euro = "\xE2\x82\xAC", smile = "\xF0\x9F\x98\x80";
  const std::string y126(126, 'y');
  struct Case {
    std::string value;
    std::string expected;
  };
  std::vector<Case> cases = {
      {std::string(200, 'x'), std::string(127, 'x')},
      {times(70, de), times(70, de)},                    // 140 bytes, 70 characters
      {"abc" + times(40, smile), "abc" + times(40, smile)},
      {times(130, de), times(127, de)},
      {times(130, euro), times(127, euro)},
      {y126 + "\xC3\xA9z", y126 + "\xC3\xA9"},
      {y126 + smile + "z", y126 + smile},
  };
#ifndef _WIN32  // Windows reads bytes that are no UTF-8 as U+FFFD before any cut
  cases.insert(cases.end(), {
      {"A" + std::string(140, '\x80'), "A" + std::string(126, '\x80')},  // each byte one
      {y126 + "\xC3z", y126 + "\xC3"},          // a lead byte that starts no character
      {std::string(124, 'y') + "\xF0\x9F\x98z", std::string(124, 'y') + "\xF0\x9F\x98"},
  });
#endif
  for (const auto& c : cases) {
    WriteFile(ini, "[orbelune]\nK=" + c.value + "\n");
    EXPECT_EQ(Get(ini, "K"), c.expected) << c.value.size() << " bytes";
  }
}

#ifndef _WIN32  // the file's bytes are the system's own on Windows (its line endings, its parser)
TEST(ProfileReadTest, BadInputNeitherCrashesNorHangs) {
  TempDir dir;
  const auto ini = dir.file("a.ini");
  const struct { std::string bytes; std::string expected; } cases[] = {
      {"\xEF\xBB\xBF[orbelune]\r\nK=v\r\n", "v"},                  // BOM and CRLF
      {"[orbelune]\nK=first\nK=second\n[orbelune]\nK=third", "first"},  // duplicates
      {"[orbelune]\nK=no newline", "no newline"},
      {std::string("[orbelune]\nX=\0\0\nK=nul\0end\n", 26), std::string("nul\0end", 7)},
      {"\x01\xff\xfe garbage [[[ ===\n]]]\n", "DEF"},
      // A line of nearly the largest file read.
      {"[orbelune]\nJunk=" + std::string((1 << 20) - 64, 'j') + "\nK=after\n", "after"},
      {"[orbelune\nK=unclosed header\n", "unclosed header"},
  };
  for (const auto& c : cases) {
    WriteFile(ini, c.bytes);
    EXPECT_EQ(Get(ini, "K"), c.expected);
  }
}
#endif

#ifndef _WIN32  // the file's bytes are the system's own on Windows (its line endings, its parser)
TEST(ProfileWriteTest, CreatesFileAndSection) {
  TempDir dir;
  const auto ini = dir.file("new.ini");
  EXPECT_FALSE(WritePrivateProfileStringA("orbelune", "Playspeed", "70", ini));
  EXPECT_FALSE(WritePrivateProfileStringA("orbelune", "NumPics", "15", ini));
  EXPECT_EQ(ReadFile(ini), "[orbelune]\nPlayspeed=70\nNumPics=15\n");
}
#endif

#ifndef _WIN32  // the file's bytes are the system's own on Windows (its line endings, its parser)
TEST(ProfileWriteTest, ReplacesTheKeyLineAndKeepsEverythingElse) {
  TempDir dir;
  const auto ini = dir.file("a.ini");
  const std::string before =
      "; my settings\r\n[Other]\r\nplayspeed=1\r\n\r\n[ORBELUNE]\r\n  PLAYSPEED = 5 \r\n"
      "; keep me\r\nNumPics=15\r\n\r\n[Tail]\r\nx=y";
  WriteFile(ini, before);
  EXPECT_FALSE(WritePrivateProfileStringA("orbelune", "Playspeed", "70", ini));
  EXPECT_FALSE(WritePrivateProfileStringA("orbelune", "NumStars", "5", ini));
  EXPECT_EQ(ReadFile(ini),
            "; my settings\r\n[Other]\r\nplayspeed=1\r\n\r\n[ORBELUNE]\r\nPlayspeed=70\r\n"
            "; keep me\r\nNumPics=15\r\nNumStars=5\r\n\r\n[Tail]\r\nx=y");
}
#endif

#ifndef _WIN32  // the file's bytes are the system's own on Windows (its line endings, its parser)
TEST(ProfileWriteTest, EveryLineKeepsItsOwnEndingAndAWrittenLineTakesTheUsualOne) {
  TempDir dir;
  const auto ini = dir.file("a.ini");
  const struct { std::string before; const char* key; std::string after; } cases[] = {
      // one CRLF line among LF lines
      {"[orbelune]\nA=1\r\nK=old\nB=2\n", "K", "[orbelune]\nA=1\r\nK=new\nB=2\n"},
      // a stray CR at the very end
      {"[orbelune]\nK=old\nx=y\r", "K", "[orbelune]\nK=new\nx=y\r"},
      // the written line had the unusual ending
      {"[orbelune]\r\nK=old\nA=1\r\n", "K", "[orbelune]\r\nK=new\r\nA=1\r\n"},
      {"[orbelune]\nK=old\r\nA=1\n[x]\n", "K", "[orbelune]\nK=new\nA=1\n[x]\n"},
      // a new key in a file of CRLF lines with one LF line
      {"[orbelune]\r\nA=1\n\r\n[x]\r\n", "N", "[orbelune]\r\nA=1\nN=new\r\n\r\n[x]\r\n"},
      // a new section after a last line without a break
      {"[a]\r\nb=c\r\nd=e", "K", "[a]\r\nb=c\r\nd=e\r\n[orbelune]\r\nK=new\r\n"},
      {"[a]\nb=c\nd=e\r", "K", "[a]\nb=c\nd=e\r\n[orbelune]\nK=new\n"},
      // a replaced last line without a break stays without one
      {"[orbelune]\r\nK=old", "K", "[orbelune]\r\nK=new"},
  };
  for (const auto& c : cases) {
    WriteFile(ini, c.before);
    EXPECT_FALSE(WritePrivateProfileStringA("orbelune", c.key, "new", ini));
    EXPECT_EQ(ReadFile(ini), c.after);
  }
}
#endif

#ifndef _WIN32  // file modes, links, pipes and privileges: POSIX only
TEST(ProfileWriteTest, KeepsFileModeAndLeavesNoTemporaryFiles) {
  TempDir dir;
  const auto ini = dir.file("a.ini");
  WriteFile(ini, "[orbelune]\n");
  ::chmod(ini.c_str(), 0600);
  EXPECT_FALSE(WritePrivateProfileStringA("orbelune", "K", "v", ini));
  struct stat st {};
  ASSERT_EQ(::stat(ini.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  int files = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path())) ++files;
  EXPECT_EQ(files, 1);
}
#endif

TEST(ProfileWriteTest, ALineBreakNeverLeavesItsLineAndNothingIsWritten) {
  TempDir dir;
  const auto ini = dir.file("a.ini");
  const std::string before = "[orbelune]\nUserText=old\n";
  const struct { const char* key; const char* value; } cases[] = {
      {"UserText", "Hello\n[evil]\nPlayspeed=1"}, {"UserText", "a\rb"},
      {"UserText", "end\r\n"},                    {"User\nText", "v"},
  };
  for (const auto& c : cases) {
    WriteFile(ini, before);
    const auto failure = WritePrivateProfileStringA("orbelune", c.key, c.value, ini);
    ASSERT_TRUE(failure) << c.value;
    EXPECT_EQ(failure->reason, "a value holds a line break");
    EXPECT_EQ(ReadFile(ini), before);
  }
  EXPECT_TRUE(WritePrivateProfileStringA("orbe\nlune", "K", "v", ini));
  EXPECT_EQ(ReadFile(ini), before);
}

#ifndef _WIN32  // file modes, links, pipes and privileges: POSIX only
TEST(ProfileWriteTest, ASymbolicLinkIsWrittenThroughAndStaysALink) {
  TempDir dir;
  namespace fs = std::filesystem;
  fs::create_directory(dir.file("real"));
  const auto target = dir.file("real/orbelune.ini");
  WriteFile(target, "[orbelune]\nK=old\n");
  fs::create_symlink(target, dir.file("absolute.ini"));
  fs::create_symlink("real/orbelune.ini", dir.file("relative.ini"));
  fs::create_symlink("absolute.ini", dir.file("chain.ini"));
  fs::create_symlink("real/new.ini", dir.file("dangling.ini"));
  for (const char* link : {"absolute.ini", "relative.ini", "chain.ini"}) {
    EXPECT_FALSE(WritePrivateProfileStringA("orbelune", "K", link, dir.file(link)));
    EXPECT_TRUE(fs::is_symlink(dir.file(link)));
    EXPECT_EQ(ReadFile(target), std::string("[orbelune]\nK=") + link + "\n");
  }
  EXPECT_FALSE(WritePrivateProfileStringA("orbelune", "K", "new", dir.file("dangling.ini")));
  EXPECT_EQ(ReadFile(dir.file("real/new.ini")), "[orbelune]\nK=new\n");
  // A loop of links is refused.
  fs::create_symlink("loop2.ini", dir.file("loop1.ini"));
  fs::create_symlink("loop1.ini", dir.file("loop2.ini"));
  const auto failure = WritePrivateProfileStringA("orbelune", "K", "v", dir.file("loop1.ini"));
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->reason, "Too many levels of symbolic links");
  // Nothing but the links and their targets.
  EXPECT_EQ(test::NamesIn(dir.path()),
            (std::vector<std::string>{"absolute.ini", "chain.ini", "dangling.ini", "loop1.ini",
                                      "loop2.ini", "real", "relative.ini"}));
  EXPECT_EQ(test::NamesIn(dir.file("real")), (std::vector<std::string>{"new.ini", "orbelune.ini"}));
}

mode_t ModeOf(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

TEST(ProfileWriteTest, AReadOnlyFileIsNotRewritten) {
  TempDir dir;
  const auto ini = dir.file("a.ini");
  for (const mode_t mode : {0444u, 0400u, 0044u}) {
    WriteFile(ini, "[orbelune]\nK=old\n");
    ::chmod(ini.c_str(), mode);
    const auto failure = WritePrivateProfileStringA("orbelune", "K", "new", ini);
    ASSERT_TRUE(failure) << std::oct << mode;
    EXPECT_EQ(failure->reason, "the file is read-only");
    EXPECT_EQ(ReadFile(ini), "[orbelune]\nK=old\n");
    EXPECT_EQ(ModeOf(ini), mode);
    ::chmod(ini.c_str(), 0600);
  }
}

TEST(ProfileWriteTest, NewFilesHonourTheUmaskAndExistingFilesKeepTheirMode) {
  TempDir dir;
  const struct { mode_t umask; std::optional<mode_t> existing; mode_t expected; } cases[] = {
      {077, std::nullopt, 0600}, {022, std::nullopt, 0644}, {002, std::nullopt, 0664},
      {077, 0640, 0640},         {000, 0604, 0604},         {022, 0660, 0660},
  };
  int n = 0;
  for (const auto& c : cases) {
    const auto ini = dir.file("f" + std::to_string(n++) + ".ini");
    if (c.existing) {
      WriteFile(ini, "");
      ::chmod(ini.c_str(), *c.existing);
    }
    const mode_t before = ::umask(c.umask);
    EXPECT_FALSE(WritePrivateProfileStringA("orbelune", "K", "v", ini));
    ::umask(before);
    EXPECT_EQ(ModeOf(ini), c.expected) << ini;
  }
}

// Runs a statement in a child that is stopped by an alarm if it hangs.
bool FinishesAndHolds(const std::function<bool()>& statement) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::alarm(20);
    ::_exit(statement() ? 0 : 1);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(ProfileFileKindTest, WhatIsNoRegularFileReadsAsMissingAndIsNeverWritten) {
  TempDir dir;
  const auto fifo = dir.file("fifo.ini");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::filesystem::create_directory(dir.file("folder.ini"));
  std::filesystem::create_symlink("fifo.ini", dir.file("link.ini"));
  for (const char* name : {"fifo.ini", "folder.ini", "link.ini"}) {
    const auto path = dir.file(name);
    EXPECT_TRUE(FinishesAndHolds([&] {
      const auto failure = WritePrivateProfileStringA("orbelune", "K", "v", path);
      return Get(path, "K") == "DEF" && failure && failure->reason == "not a regular file";
    })) << name;
  }
  struct stat st {};
  ASSERT_EQ(::stat(fifo.c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
  EXPECT_TRUE(std::filesystem::is_directory(dir.file("folder.ini")));
}

// Writes into a directory without write access. Root may write anywhere, so
// as root the write is tried by a child that has given up its privileges.
std::optional<ProfileWriteError> WriteWithoutPermission(const std::string& ini) {
  if (::geteuid() != 0) return WritePrivateProfileStringA("orbelune", "K", "new", ini);
  int fds[2];
  if (::pipe(fds) != 0) return ProfileWriteError{ini, "pipe"};
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(fds[0]);
    if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(2);
    const auto failure = WritePrivateProfileStringA("orbelune", "K", "new", ini);
    const std::string reason = failure ? failure->reason : "";
    if (::write(fds[1], reason.data(), reason.size()) < 0) ::_exit(3);
    ::_exit(failure ? 0 : 1);
  }
  ::close(fds[1]);
  char buffer[256];
  const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
  ::close(fds[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return ProfileWriteError{ini, std::string(buffer, n > 0 ? static_cast<std::size_t>(n) : 0)};
}

TEST(ProfileWriteTest, ReadOnlyDirectoryFailsWithReasonAndLeavesFileAlone) {
  TempDir dir;
  const auto ini = dir.file("a.ini");
  WriteFile(ini, "[orbelune]\nK=old\n");
  ::chmod(ini.c_str(), 0644);
  ::chmod(dir.path().c_str(), 0555);
  const auto failure = WriteWithoutPermission(ini);
  ::chmod(dir.path().c_str(), 0700);
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->path, ini);
  EXPECT_EQ(failure->reason, "Permission denied");
  EXPECT_EQ(ReadFile(ini), "[orbelune]\nK=old\n");
}

#endif  // _WIN32

TEST(ProfileWriteTest, MissingDirectoryFailsWithReason) {
  TempDir dir;
  const auto ini = dir.file("no/such/dir/a.ini");
  const auto failure = WritePrivateProfileStringA("orbelune", "K", "v", ini);
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->reason, test::MissingFolderReason());
}

}  // namespace
}  // namespace orbelune
