/*
 * Checks how settings pass between an INI file and a Settings record, and which file is chosen for
 * them. Load tests write raw INI bytes and compare the record that results; save tests compare the
 * file's bytes or load them back. LoadSettings and SaveSettings return an optional that is empty
 * when all went well, so EXPECT_FALSE around a call means success. The tests that need file modes,
 * killed processes or a platform's own folders are built on one side of _WIN32 only.
 */
#include "settings/settings_file.h"

#include <gtest/gtest.h>
#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <chrono>
#include <cwchar>
#include <cstdlib>
#include <vector>

#include "support/test_support.h"

namespace orbelune {
namespace {

using test::ReadFile;
using test::TempDir;
using test::WriteFile;
using namespace std::chrono_literals;

// The values go by position, in the order in which the saved file lists its keys, from
// Playspeed=70 to NumStars=5. They are spelled out here, so a default changed in the program fails
// these tests.
const Settings kDefaults{70, 15, "John Doe", "16711680", "Arial", "0", "0", 0, -1, 0, 5};

// Begins with a fresh Settings, so a value that the load refuses shows up as the field's initial
// value. The problem text that LoadSettings may return is dropped.
Settings LoadFrom(const std::string& bytes) {
  TempDir dir;
  WriteFile(dir.file("orbelune.ini"), bytes);
  Settings s;
  LoadSettings(s, dir.file("orbelune.ini"));
  return s;
}

TEST(LoadSettingsTest, NoFileGivesEveryDefault) {
  TempDir dir;
  // A fresh record is not yet the default one: NumStars, for one, starts at 0 and not 5. Equality
  // therefore shows that the load filled it in.
  Settings s;
  LoadSettings(s, dir.file("orbelune.ini"));
  EXPECT_EQ(s, kDefaults);
}

TEST(DefaultSettingsTest, AreWhatAMissingFileGives) { EXPECT_EQ(DefaultSettings(), kDefaults); }

// Far more than settings take: not read (reading 100 MB held a show back by
// seconds, 8 GB never let it start), every key its default, and the user told.
TEST(LoadSettingsTest, AFileTooLargeForSettingsIsNotReadAndSaysSo) {
  TempDir dir;
  const std::string path = dir.file("orbelune.ini");
  // The x's alone reach the limit and the other text takes the file past it. Playspeed=5 stands
  // first, so reading just the beginning would show as 5 in place of 70.
  WriteFile(path, "[orbelune]\nPlayspeed=5\n;" + std::string(kMaxProfileBytes, 'x') + "\n");
  Settings s;
  const auto problem = LoadSettings(s, path);
  EXPECT_EQ(s, kDefaults);
  ASSERT_TRUE(problem.has_value());
  EXPECT_NE(problem->find(path), std::string::npos) << *problem;
  EXPECT_NE(problem->find("larger than 1 MB"), std::string::npos) << *problem;
  // One that is just small enough is read as usual.
  WriteFile(path, "[orbelune]\nPlayspeed=5\n;" + std::string(kMaxProfileBytes - 30, 'x') + "\n");
  // The text around the x's is 11 + 12 + 1 + 1 = 25 bytes, so with 30 fewer x's the file ends 5
  // bytes below the limit.
  EXPECT_FALSE(LoadSettings(s, path).has_value());
  EXPECT_EQ(s.Playspeed, 5);
}

TEST(OverrideSettingTest, SetsOneFieldAsTheFilesValueWould) {
  Settings settings = kDefaults;
  OverrideSetting(settings, "Playspeed", "40");
  OverrideSetting(settings, "UserText", "Hello world");
  OverrideSetting(settings, "StarEnabl", "0");
  OverrideSetting(settings, "NoSuchKey", "1");  // changes nothing
  Settings expected = kDefaults;
  expected.Playspeed = 40;
  expected.UserText = "Hello world";
  expected.StarEnabl = 0;
  // Comparing whole records also catches a field changed by mistake, or by the unknown key.
  EXPECT_EQ(settings, expected);
}

TEST(LoadSettingsTest, NumbersTakeTheirPrefixRoundedToSixteenBits) {
  // Halves go to the even neighbour: 85.5 gives 86 and 84.5 gives 84. Text without a leading
  // number, or none at all, gives 0, not the default. 40000 is above 32767, the most a 16-bit
  // field holds, so NumStars keeps the 0 of a fresh record. 500 passes, as loading sets no
  // narrower range.
  const struct { const char* line; std::int16_t Settings::*field; std::int16_t value; } cases[] = {
      {"Playspeed=85.5", &Settings::Playspeed, 86}, {"Playspeed=84.5", &Settings::Playspeed, 84},
      {"NumPics=12abc", &Settings::NumPics, 12},    {"NumPics=", &Settings::NumPics, 0},
      {"NumStars=40000", &Settings::NumStars, 0},   {"StarEnabl=1", &Settings::StarEnabl, 1},
      {"NumPics=1", &Settings::NumPics, 1},         {"Playspeed=500", &Settings::Playspeed, 500},
      {"NumPics=abc", &Settings::NumPics, 0},       {"ShadEnabl= -1 ", &Settings::ShadEnabl, -1},
  };
  for (const auto& c : cases) {
    const Settings s = LoadFrom(std::string("[orbelune]\n") + c.line + "\n");
    EXPECT_EQ(s.*c.field, c.value) << c.line;
  }
}

TEST(LoadSettingsTest, OverflowKeepsTheEarlierValue) {
  TempDir dir;
  Settings s;
  // 7 can be told from every other outcome: the default is 5, and 40000 wrapped to 16 bits would
  // be -25536.
  s.NumStars = 7;
  WriteFile(dir.file("orbelune.ini"), "[orbelune]\nNumStars=40000\n");
  LoadSettings(s, dir.file("orbelune.ini"));
  EXPECT_EQ(s.NumStars, 7);
}

TEST(LoadSettingsTest, TextsAreTrimmedUnquotedAndCutAt127) {
  const std::string long200(200, 'm');
  // The blanks outside the quotes go and those inside stay. 127 bytes are what a buffer of 128
  // holds besides the closing zero.
  const Settings s = LoadFrom("[orbelune]\nUserText=  \" padded \"  \nUserFntNm=" + long200 +
                             "\nUserFntBd=True\n");
  EXPECT_EQ(s.UserText, " padded ");
  EXPECT_EQ(s.UserFntNm, std::string(127, 'm'));
  // This field is text, so the word stays as written and is not turned into a number.
  EXPECT_EQ(s.UserFntBd, "True");
}

#ifndef _WIN32  // the file's bytes are the system's own on Windows (its line endings)
TEST(SaveSettingsTest, WritesAllElevenKeysInOrder) {
  TempDir dir;
  EXPECT_FALSE(SaveSettings(kDefaults, dir.file("orbelune.ini")));
  // The whole file is compared, so an extra, missing or moved key fails, and so does a section
  // header written twice.
  EXPECT_EQ(ReadFile(dir.file("orbelune.ini")),
            "[orbelune]\nPlayspeed=70\nNumPics=15\nUserText=John Doe\nUserColor=16711680\n"
            "UserFntNm=Arial\nUserFntBd=0\nUserFntIt=0\nShadEnabl=0\nStarEnabl=-1\n"
            "StarColor=0\nNumStars=5\n");
}
#endif

#ifndef _WIN32  // the file's bytes are the system's own on Windows (its line endings)
TEST(SaveSettingsTest, LongTextIsWrittenWholeAndReadBackCut) {
  TempDir dir;
  Settings s = kDefaults;
  // The limit of 127 applies to reading only. Loading such a file and saving it again therefore
  // shortens the stored text for good.
  s.UserText = std::string(200, 'q');
  EXPECT_FALSE(SaveSettings(s, dir.file("orbelune.ini")));
  EXPECT_NE(ReadFile(dir.file("orbelune.ini")).find("UserText=" + std::string(200, 'q') + "\n"),
            std::string::npos);
  Settings back;
  LoadSettings(back, dir.file("orbelune.ini"));
  EXPECT_EQ(back.UserText, std::string(127, 'q'));
}
#endif

#ifndef _WIN32  // processes killed at any moment: POSIX only
TEST(SaveSettingsTest, ASaveKilledAtAnyMomentLeavesOneWholeRecordAndNoTemporaryFile) {
  TempDir dir;
  const std::string path = dir.file("orbelune.ini");
  // Mixed blanks and CRLF endings, so any tidying of lines that belong to others would change
  // these bytes.
  const std::string others = "; mine\r\n[other]\r\nKey = kept \r\n";
  WriteFile(path, others);
  const Settings a = kDefaults;
  // Differs from a in every field, so a file holding part of each record equals neither of the two
  // byte strings kept below.
  const Settings b{99, 42, "Other text", "255", "Serif", "True", "True", -1, 0, -1, 9};
  ASSERT_FALSE(SaveSettings(b, path));
  const std::string bytesB = ReadFile(path);
  const auto start = std::chrono::steady_clock::now();
  ASSERT_FALSE(SaveSettings(a, path));
  // Measured on this machine and used below to set the time limit: three saves and 1 ms. On a slow
  // disk too, the limit is then long enough for a save to be under way.
  const auto oneSave = std::chrono::steady_clock::now() - start;
  const std::string bytesA = ReadFile(path);
  ASSERT_EQ(bytesA.substr(0, others.size()), others);

  int mixed = 0, leftOver = 0;
  test::KillWhileWorking(
      200, std::chrono::duration_cast<std::chrono::microseconds>(3 * oneSave) + 1ms,
      [&](long i) { SaveSettings(i % 2 ? a : b, path); },
      [&](int) {
        const std::string now = ReadFile(path);
        // Either record is right, as a kill may come before or after the new one takes its place.
        // Anything else, an empty or half-written file included, counts as mixed.
        mixed += now != bytesA && now != bytesB;
        // At most the one temporary file of the write just killed.
        leftOver += test::NamesIn(dir.path()).size() > 2;
      });
  EXPECT_EQ(mixed, 0);
  EXPECT_EQ(leftOver, 0);
  // A save left to finish has to clear away the last temporary file as well.
  EXPECT_FALSE(SaveSettings(a, path));
  EXPECT_EQ(test::NamesIn(dir.path()), std::vector<std::string>{"orbelune.ini"});
  EXPECT_EQ(ReadFile(path), bytesA);
}

#endif

// Whoever writes the file (our writer, or the system's section call), a save
// puts all eleven keys in place and keeps what else the file holds.
TEST(SaveSettingsTest, ARoundTripKeepsTheOtherKeysAndSections) {
  TempDir dir;
  const std::string path = dir.file("orbelune.ini");
  // playspeed is in lower case: the save must replace this line. If it added a second one, a
  // reader that takes the first would still get 3.
  WriteFile(path, "[other]\r\nKey=kept\r\n[orbelune]\r\nMine=also kept\r\nplayspeed=3\r\n");
  const Settings b{99, 42, "Other text \xC3\xA9", "255", "Serif", "True", "True", -1, 0, -1, 9};
  ASSERT_FALSE(SaveSettings(b, path));
  // b differs from the defaults in every field, so each value compared must have come from the
  // file.
  Settings back = kDefaults;
  LoadSettings(back, path);
  EXPECT_EQ(back, b);
  EXPECT_EQ(GetPrivateProfileStringA("other", "Key", "", 128, path), "kept");
  EXPECT_EQ(GetPrivateProfileStringA("orbelune", "Mine", "", 128, path), "also kept");
  ASSERT_FALSE(SaveSettings(kDefaults, path));
  LoadSettings(back, path);
  EXPECT_EQ(back, kDefaults);
  EXPECT_EQ(GetPrivateProfileStringA("other", "Key", "", 128, path), "kept");
}

TEST(SaveSettingsTest, FailureNamesFileAndReason) {
#ifdef _WIN32
  const std::string kNotAFolder = test::MissingFolderReason();
#else
  const std::string kNotAFolder = "Not a directory";
#endif
  TempDir dir;
  // A regular file stands where the path needs a folder, so the folder can be neither entered nor
  // made.
  WriteFile(dir.file("plain"), "");
  const auto path = dir.file("plain/orbelune.ini");
  const auto failure = SaveSettings(kDefaults, path);
  ASSERT_TRUE(failure);
  EXPECT_EQ(SaveFailureMessage(*failure),
            "Your settings could not be saved to " + path +
                " (" + kNotAFolder + ").  They stay in effect until the program ends.");
}

#ifndef _WIN32  // file modes and folders of a Linux system
// Gives 0 if the path cannot be examined, which is none of the modes expected below.
mode_t ModeOf(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

TEST(SaveSettingsTest, MissingFoldersAreMadePrivateOnlyWhenSaving) {
  TempDir dir;
  ::setenv("XDG_CONFIG_HOME", dir.file("config").c_str(), 1);
  // This path counts as a system folder and has no settings file in it, so both names lead to the
  // user's folder.
  const SettingsFiles files = SettingsFilesFor("/proc/no-such-dir/");
  const std::string path = files.save;
  Settings s;
  LoadSettings(s, files.load);
  // The load looked for a file in here; merely looking must not make the folders.
  EXPECT_FALSE(std::filesystem::exists(dir.file("config")));
  // Fixed so that the results do not depend on who runs the test. A file made with 0666 ends as
  // 0644, while folders made with the usual 0777 would end as 0755, so 0700 must be asked for.
  const mode_t umask = ::umask(022);
  EXPECT_FALSE(SaveSettings(kDefaults, path));
  ::umask(umask);
  EXPECT_EQ(ModeOf(dir.file("config")), 0700u);
  EXPECT_EQ(ModeOf(dir.file("config/orbelune")), 0700u);
  EXPECT_EQ(ModeOf(path), 0644u);
}

TEST(SettingsFilesTest, HomeIsTheUserFolderUnlessACopyStandsBesideTheProgram) {
  TempDir dir;
  const std::string appPath = dir.path().string() + "/program/";
  const std::string beside = appPath + "orbelune.ini";
  const std::string own = dir.file("config") + "/orbelune/orbelune.ini";
  std::filesystem::create_directories(appPath);
  ::setenv("XDG_CONFIG_HOME", dir.file("config").c_str(), 1);
  EXPECT_EQ(UserSettingsFile(), own);

  // The kind of folder matters only when a file stands beside the program. In the fifth row the
  // old file is read and the save goes to the user's own; after that save the sixth row applies
  // and the old file is no longer read.
  const struct {
    bool besideExists, systemFolder, ownExists;
    std::string load, save;
  } cases[] = {
      {false, false, false, own, own},       // a fresh start: the user's file
      {false, true, true, own, own},
      {true, false, false, beside, beside},  // a portable copy stays where it is
      {true, false, true, beside, beside},
      {true, true, false, beside, own},      // an old installation's file moves home
      {true, true, true, own, own},          // ... once the user has a file of their own
  };
  for (const auto& c : cases) {
    // Rows leave files behind, so both places are emptied before each one.
    std::filesystem::remove_all(dir.file("config"));
    std::filesystem::remove(beside);
    if (c.besideExists) WriteFile(beside, "[orbelune]\n");
    if (c.ownExists) {
      std::filesystem::create_directories(dir.file("config") + "/orbelune");
      WriteFile(own, "[orbelune]\n");
    }
    const SettingsFiles files = SettingsFilesFor(appPath, c.systemFolder);
    EXPECT_EQ(files.load, c.load) << c.besideExists << c.systemFolder << c.ownExists;
    EXPECT_EQ(files.save, c.save) << c.besideExists << c.systemFolder << c.ownExists;
  }
  // A writable program folder without a file of its own gets none.
  std::filesystem::remove(beside);
  // Without the second argument the function judges the folder itself; a temporary folder is no
  // system folder.
  EXPECT_EQ(SettingsFilesFor(appPath).save, own);
  EXPECT_FALSE(std::filesystem::exists(beside));
}

TEST(SettingsFilesTest, InstalledProgramFoldersAreSystemFolders) {
  TempDir dir;
  // One path lacks the closing slash and one does not exist; neither may change the answer.
  for (const char* folder : {"/usr/bin/", "/usr/local/bin", "/usr/libexec/xscreensaver/",
                             "/opt/orbelune/", "/bin/", "/proc/no-such-dir/"})
    EXPECT_TRUE(IsSystemFolder(folder)) << folder;
  EXPECT_FALSE(IsSystemFolder(dir.path().string() + "/"));
}

#else
// A file another program holds open without sharing it cannot be written:
// the save says so in the system's words, and the file stays as it was.
TEST(SaveSettingsTest, AFileHeldByAnotherProgramIsReportedAndLeftAlone) {
  TempDir dir;
  const std::string path = dir.file("orbelune.ini");
  WriteFile(path, "[orbelune]\r\nPlayspeed=5\r\n");
  // Widening byte by byte is right for ASCII paths only.
  const std::wstring wide(path.begin(), path.end());
  // The 0 is the share mode: until this handle is closed, no other open of the file for reading or
  // writing succeeds.
  const HANDLE held = ::CreateFileW(wide.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  const auto failure = SaveSettings(kDefaults, path);
  ::CloseHandle(held);
  // The handle is closed before this check, so a failed assertion does not leave it open and the
  // file can be read again below.
  ASSERT_TRUE(failure) << "a failed save was reported as a success";
  EXPECT_EQ(failure->path, path);
  EXPECT_FALSE(failure->reason.empty());
  EXPECT_EQ(ReadFile(path), "[orbelune]\r\nPlayspeed=5\r\n");
}

TEST(SaveSettingsTest, MissingFoldersAreMadeOnlyWhenSaving) {
  TempDir dir;
  // Two levels are missing, so making only the last folder would not do.
  const std::string path = dir.file("a\\b\\orbelune.ini");
  Settings s;
  LoadSettings(s, path);
  EXPECT_FALSE(std::filesystem::exists(dir.file("a")));
  EXPECT_FALSE(SaveSettings(kDefaults, path));
  EXPECT_TRUE(std::filesystem::is_directory(dir.file("a\\b")));
  LoadSettings(s, path);
  EXPECT_EQ(s, kDefaults);
}

TEST(SettingsFilesTest, TheSystemAndProgramFoldersAreSystemFolders) {
  wchar_t windows[MAX_PATH] = {};
  ::GetWindowsDirectoryW(windows, MAX_PATH);
  const std::string system(windows, windows + std::wcslen(windows));  // ASCII under Wine
  // The same folder in another letter case and without the closing backslash must be recognised
  // too.
  for (const std::string& folder : {system + "\\System32\\", system + "\\system32",
                                    system + "\\", std::string("C:\\Program Files\\Orbelune\\")})
    EXPECT_TRUE(IsSystemFolder(folder)) << folder;
  TempDir dir;
  EXPECT_FALSE(IsSystemFolder(dir.path().string() + "\\"));
  // This name merely begins with the system folder's. Comparing prefixes without regard to where a
  // folder name ends would accept it.
  EXPECT_FALSE(IsSystemFolder(system + "-not\\"));
}

TEST(SettingsFilesTest, AppDataUnlessACopyStandsBesideTheProgram) {
  TempDir dir;
  const std::string appPath = dir.path().string() + "\\";
  const SettingsFiles user = SettingsFilesFor(appPath);
  EXPECT_TRUE(user.save.ends_with("\\Orbelune\\orbelune.ini")) << user.save;
  EXPECT_EQ(user.load, user.save);
  EXPECT_EQ(user.save, UserSettingsFile());
  // Only the file beside the program has changed since the first call, so it alone turns both
  // loading and saving to that place.
  WriteFile(appPath + "orbelune.ini", "[orbelune]\r\n");
  const SettingsFiles beside = SettingsFilesFor(appPath);
  EXPECT_EQ(beside.load, appPath + "orbelune.ini");
  EXPECT_EQ(beside.save, appPath + "orbelune.ini");
}
#endif

}  // namespace
}  // namespace orbelune
