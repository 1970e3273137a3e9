/*
 * Checks the registry calls against a store kept as REGEDIT4 text in a file. The tests make a
 * ScopedRegistry before they touch a key, then write through Create and Set and read back through
 * Query. Beside that round trip they open the file itself, so that a writer and a reader sharing
 * the same mistake do not pass unnoticed. The later tests go the other way: they put a damaged,
 * linked, unreadable or doubled store in place first and see what the calls make of it. Two tests
 * bring in further processes, one to interrupt writes and one to make them compete.
 */
#include "platform/registry.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <vector>

#include "support/registry_fixture.h"

namespace orbelune {
namespace {

using test::ReadFile;
using test::ScopedRegistry;
using test::WriteFile;

constexpr std::string_view kDesktop = "Control Panel\\Desktop";

// What one Query gave. The status is that of the open when the key could not be opened, otherwise
// that of the value's read; type and data count only with ERROR_SUCCESS.
struct Read {
  long status;
  std::uint32_t type = 0;
  std::string data;
};

// A failure is recorded but does not stop the test, since ASSERT cannot be used in a function that
// returns a value. The handle belongs to the caller.
HKEY Create(std::string_view subKey = kDesktop) {
  HKEY key = 0;
  EXPECT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, subKey, &key), ERROR_SUCCESS);
  return key;
}

// Stores exactly the bytes given and adds no terminator. Text that should end in a NUL must bring
// it along: std::string("x", 2) is the letter and its NUL.
void Set(HKEY key, std::string_view name, std::uint32_t type, std::string_view bytes) {
  EXPECT_EQ(RegSetValueExA(key, name, 0, type, reinterpret_cast<const std::uint8_t*>(bytes.data()),
                           static_cast<std::uint32_t>(bytes.size())),
            ERROR_SUCCESS);
}

// Opens with KEY_READ and never creates, so asking for a missing key leaves it missing. A missing
// key and a missing value both arrive in the one status field; a test that must tell them apart
// has to open the key itself.
Read Query(std::string_view name, std::string_view subKey = kDesktop) {
  HKEY key = 0;
  const long opened = RegOpenKeyExA(HKEY_CURRENT_USER, subKey, 0, KEY_READ, &key);
  if (opened != ERROR_SUCCESS) return {opened, 0, {}};
  Read r{0, 0, {}};
  // Room for 255 bytes. A longer value would come back as ERROR_MORE_DATA with empty data, so
  // values tested through here must stay within that.
  std::vector<std::uint8_t> buffer(255);
  auto size = static_cast<std::uint32_t>(buffer.size());
  r.status = RegQueryValueExA(key, name, nullptr, &r.type, buffer.data(), &size);
  // The size has been overwritten with the value's own length by now, which cuts the unused rest
  // of the buffer off.
  if (r.status == ERROR_SUCCESS) r.data.assign(reinterpret_cast<char*>(buffer.data()), size);
  EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
  return r;
}

TEST(RegistryTest, EveryTypeReadsBackByteForByteFromTheFile) {
  ScopedRegistry registry;
  struct Case {
    const char* name;
    std::uint32_t type;
    std::string bytes;
    const char* line;  // how the value stands in the file
  };
  // The lengths count the closing NUL: "Hello, world" is 12 letters, so 13 bytes. Text holding a
  // line break, or lacking its NUL, cannot stand as a quoted string without loss and is expected
  // as hex(1) instead. A REG_DWORD is stored low byte first, so 78 56 34 12 reads as
  // dword:12345678. The value with an empty name is written as @.
  const std::vector<Case> cases = {
      {"Plain", REG_SZ, std::string("Hello, world", 13), "\"Plain\"=\"Hello, world\""},
      {"Escaped", REG_SZ, std::string("a\\b\"c", 6), R"("Escaped"="a\\b\"c")"},
      {"Lines", REG_SZ, std::string("a\nb", 4), "\"Lines\"=hex(1):61,0a,62,00"},
      {"NoZero", REG_SZ, "ab", "\"NoZero\"=hex(1):61,62"},
      {"Flag", REG_DWORD, std::string("\x01\x00\x00\x00", 4), "\"Flag\"=dword:00000001"},
      {"Big", REG_DWORD, "\x78\x56\x34\x12", "\"Big\"=dword:12345678"},
      {"Raw", REG_BINARY, std::string("\x00\xff\x10", 3), "\"Raw\"=hex:00,ff,10"},
      {"Multi", 7, std::string("a\0\0", 3), "\"Multi\"=hex(7):61,00,00"},
      {"", REG_SZ, std::string("default", 8), "@=\"default\""},
  };
  const HKEY key = Create();
  for (const Case& c : cases) Set(key, c.name, c.type, c.bytes);
  EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);

  const std::string file = ReadFile(registry.file());
  EXPECT_TRUE(file.starts_with("REGEDIT4\n"));
  EXPECT_NE(file.find("[HKEY_CURRENT_USER\\Control Panel\\Desktop]\n"), std::string::npos);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The added line end makes the match reach to the end of the line; otherwise hex:00,ff,10
    // would also be found in a longer list of bytes.
    EXPECT_NE(file.find(std::string(c.line) + "\n"), std::string::npos) << file;
    const Read r = Query(c.name);
    EXPECT_EQ(r.status, ERROR_SUCCESS);
    EXPECT_EQ(r.type, c.type);
    EXPECT_EQ(r.data, c.bytes);
  }
}

TEST(RegistryTest, KeyAndValueNamesIgnoreCaseAndKeepTheirFirstSpelling) {
  ScopedRegistry registry;
  const HKEY key = Create("Control Panel\\Desktop");
  Set(key, "ScreenSaveUsePassword", REG_DWORD, std::string("\x01\0\0\0", 4));
  RegCloseKey(key);
  const HKEY again = Create("CONTROL PANEL\\desktop");
  Set(again, "SCREENSAVEUSEPASSWORD", REG_DWORD, std::string("\x02\0\0\0", 4));
  RegCloseKey(again);

  // A third spelling of both names must reach the data of the second write.
  EXPECT_EQ(Query("screensaveusepassword", "control panel\\DESKTOP").data, std::string("\x02\0\0\0", 4));
  const std::string file = ReadFile(registry.file());
  EXPECT_NE(file.find("[HKEY_CURRENT_USER\\Control Panel\\Desktop]"), std::string::npos);
  EXPECT_NE(file.find("\"ScreenSaveUsePassword\"=dword:00000002"), std::string::npos);
  // This search minds the case, so a second section headed in the later spelling would be caught
  // here.
  EXPECT_EQ(file.find("CONTROL"), std::string::npos);
}

TEST(RegistryTest, MissingStoreKeyOrValueIsNotFound) {
  ScopedRegistry registry;
  EXPECT_EQ(Query("Anything").status, ERROR_FILE_NOT_FOUND);  // no file yet
  const HKEY key = Create();
  RegCloseKey(key);
  EXPECT_EQ(Query("Anything").status, ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(Query("Anything", "Control Panel\\Other").status, ERROR_FILE_NOT_FOUND);
  // A key that only has keys below it still exists.
  EXPECT_EQ(Query("Anything", "Control Panel").status, ERROR_FILE_NOT_FOUND);
  HKEY parent = 0;
  // Query answers ERROR_FILE_NOT_FOUND for a missing key and a missing value alike, so only a
  // direct open shows that the parent key exists.
  EXPECT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Control Panel", 0, KEY_READ, &parent), ERROR_SUCCESS);
  RegCloseKey(parent);
  HKEY other = 0;
  // The roots are separate: the key made under HKEY_CURRENT_USER does not appear under this one.
  EXPECT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, kDesktop, 0, KEY_READ, &other), ERROR_FILE_NOT_FOUND);
}

TEST(RegistryTest, SmallBufferGivesMoreDataAndTheSizeNeeded) {
  ScopedRegistry registry;
  const HKEY key = Create();
  Set(key, "Text", REG_SZ, std::string("0123456789", 11));
  // Known letters, so that even a partial copy into a buffer that is too small would show.
  std::uint8_t buffer[4] = {'k', 'e', 'e', 'p'};
  std::uint32_t size = sizeof buffer;
  std::uint32_t type = 0;
  // The size goes in as 4, the room there is, and comes out as 11, the ten digits and their NUL.
  // The type is given even though the data is not.
  EXPECT_EQ(RegQueryValueExA(key, "Text", nullptr, &type, buffer, &size), ERROR_MORE_DATA);
  EXPECT_EQ(size, 11u);
  EXPECT_EQ(type, REG_SZ);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer), 4), "keep");
  // Asking for the size alone succeeds.
  size = 0;
  EXPECT_EQ(RegQueryValueExA(key, "Text", nullptr, &type, nullptr, &size), ERROR_SUCCESS);
  EXPECT_EQ(size, 11u);
  RegCloseKey(key);
}

TEST(RegistryTest, HandlesAreCheckedAndAccessRespected) {
  ScopedRegistry registry;
  const HKEY created = Create();
  RegCloseKey(created);
  std::uint32_t size = 0;
  EXPECT_EQ(RegQueryValueExA(12345, "X", nullptr, nullptr, nullptr, &size), ERROR_INVALID_HANDLE);
  // A handle that was valid once must be refused after its close, just like a number that was
  // never handed out.
  EXPECT_EQ(RegQueryValueExA(created, "X", nullptr, nullptr, nullptr, &size), ERROR_INVALID_HANDLE);
  EXPECT_EQ(RegCloseKey(created), ERROR_INVALID_HANDLE);
  EXPECT_EQ(RegCloseKey(0), ERROR_INVALID_HANDLE);
  // Starts at a value that is not zero, to show that a failed open clears the handle.
  HKEY out = 99;
  EXPECT_EQ(RegOpenKeyExA(0x80000007u, kDesktop, 0, KEY_READ, &out), ERROR_INVALID_HANDLE);
  EXPECT_EQ(out, 0u);
  // A predefined root can be closed without an error, unlike the zero handle above.
  EXPECT_EQ(RegCloseKey(HKEY_CURRENT_USER), ERROR_SUCCESS);

  HKEY readOnly = 0;
  ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, kDesktop, 0, KEY_READ, &readOnly), ERROR_SUCCESS);
  const std::uint8_t byte = 1;
  // The right to write comes from how the handle was opened, not from the key: Create's handles
  // can write to this same key.
  EXPECT_EQ(RegSetValueExA(readOnly, "X", 0, REG_BINARY, &byte, 1), ERROR_ACCESS_DENIED);
  // A subkey opened below an open key.
  HKEY below = 0;
  const HKEY panel = Create("Control Panel");
  EXPECT_EQ(RegOpenKeyExA(panel, "Desktop", 0, KEY_READ, &below), ERROR_SUCCESS);
  RegCloseKey(below);
  RegCloseKey(panel);
  RegCloseKey(readOnly);
}

TEST(RegistryTest, StoreIsPrivateToTheUser) {
  ScopedRegistry registry;
  Set(Create(), "A", REG_SZ, std::string("x", 2));
  struct stat st {};
  ASSERT_EQ(::stat(registry.file().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  ASSERT_EQ(::stat(std::filesystem::path(registry.file()).parent_path().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  // A store that someone made readable by others is made private again.
  ::chmod(registry.file().c_str(), 0644);
  Set(Create(), "B", REG_SZ, std::string("y", 2));
  ASSERT_EQ(::stat(registry.file().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  // No temporary file is left beside it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(
                              std::filesystem::path(registry.file()).parent_path()),
                          std::filesystem::directory_iterator()),
            1);
}

// Keeps the set-id and sticky bits too, so a comparison with 0700 is exact. A path that cannot be
// examined gives 0, which matches none of the modes expected here.
mode_t ModeOf(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

TEST(RegistryTest, AnOpenStoreFolderIsMadePrivateAndANewStoreIsTooWhateverTheUmask) {
  ScopedRegistry registry;
  const std::string folder = std::filesystem::path(registry.file()).parent_path().string();
  std::filesystem::create_directories(folder);
  ::chmod(folder.c_str(), 0755);
  // With a umask of 0 the system takes no permission away, so a private mode can only come from
  // the store's own code. The umask belongs to the whole process and is put back right after the
  // write.
  const mode_t before = ::umask(0);
  Set(Create(), "A", REG_SZ, std::string("x", 2));
  ::umask(before);
  EXPECT_EQ(ModeOf(folder), 0700u);
  EXPECT_EQ(ModeOf(registry.file()), 0600u);
}

TEST(RegistryTest, AStoreThatIsALinkIsWrittenThroughAndStaysALink) {
  ScopedRegistry registry;
  namespace fs = std::filesystem;
  fs::create_directories(fs::path(registry.file()).parent_path());
  fs::create_directories(registry.dir().file("dotfiles"));
  const std::string target = registry.dir().file("dotfiles/registry.reg");
  // A relative link is resolved from the folder that holds the link, not from the working
  // directory.
  fs::create_symlink("../dotfiles/registry.reg", registry.file());
  Set(Create(), "A", REG_SZ, std::string("x", 2));
  // The second write matters: had the first replaced the link by a plain file, this value would
  // never reach the target.
  Set(Create(), "B", REG_SZ, std::string("y", 2));
  EXPECT_TRUE(fs::is_symlink(registry.file()));
  EXPECT_NE(ReadFile(target).find("\"B\"=\"y\""), std::string::npos);
  EXPECT_EQ(Query("A").data, std::string("x", 2));
  EXPECT_EQ(ModeOf(target), 0600u);
  EXPECT_EQ(test::NamesIn(registry.dir().file("dotfiles")), std::vector<std::string>{"registry.reg"});
}

TEST(RegistryTest, AWriteKilledAtAnyMomentLeavesAWholeStoreAndTheNextWriteNoTemporaryFile) {
  ScopedRegistry registry;
  RegCloseKey(Create());
  const std::string folder = std::filesystem::path(registry.file()).parent_path().string();
  int unreadable = 0, leftOver = 0;
  test::KillWhileWorking(
      200, std::chrono::milliseconds(4),
      [&](long i) {
        HKEY key = 0;
        if (RegCreateKeyExA(HKEY_CURRENT_USER, kDesktop, &key) != ERROR_SUCCESS) return;
        // Appends a real NUL that size() counts, so round 17 stores three bytes.
        const std::string value = std::to_string(i) + '\0';
        RegSetValueExA(key, "N", 0, REG_SZ, reinterpret_cast<const std::uint8_t*>(value.data()),
                       static_cast<std::uint32_t>(value.size()));
        RegCloseKey(key);
      },
      [&](int) {
        const Read n = Query("N");
        // A missing value is allowed, as the kill may come before the first write is done. Any
        // other failure, such as ERROR_BADDB, means that a half-written store was seen.
        unreadable += n.status != ERROR_SUCCESS && n.status != ERROR_FILE_NOT_FOUND;
        // Two names are the store and one temporary file of the write just killed. More would mean
        // that leftovers pile up from kill to kill.
        leftOver += test::NamesIn(folder).size() > 2;
      });
  EXPECT_EQ(unreadable, 0);
  EXPECT_EQ(leftOver, 0);
  // One write that runs to its end must also clear away what the last killed one left.
  Set(Create(), "Last", REG_SZ, std::string("z", 2));
  EXPECT_EQ(test::NamesIn(folder), std::vector<std::string>{"registry.reg"});
}

// If each writer rewrote the file from what it had read earlier, one would drop the other's latest
// value. All 30 names, A0 to A14 and B0 to B14, must therefore be there at the end.
TEST(RegistryTest, TwoProcessesWritingAtOnceLoseNoValue) {
  ScopedRegistry registry;
  RegCloseKey(Create());
  constexpr int kEach = 15;
  std::vector<pid_t> writers;
  for (const char* prefix : {"A", "B"}) {
    const pid_t pid = ::fork();
    if (pid == 0) {
      HKEY key = 0;
      // A failed EXPECT in the child would not reach the parent's test result, so success is
      // gathered in a flag and handed over as the exit status.
      bool ok = RegCreateKeyExA(HKEY_CURRENT_USER, kDesktop, &key) == ERROR_SUCCESS;
      for (int i = 0; i < kEach; ++i) {
        const std::string name = prefix + std::to_string(i);
        const std::uint8_t byte = static_cast<std::uint8_t>(i);
        ok = ok && RegSetValueExA(key, name, 0, REG_BINARY, &byte, 1) == ERROR_SUCCESS;
      }
      ::_exit(ok ? 0 : 1);
    }
    writers.push_back(pid);
  }
  for (const pid_t pid : writers) {
    // The starting value does not count as a normal exit, so a waitpid that fails fails the test
    // too.
    int status = -1;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  for (const char* prefix : {"A", "B"})
    for (int i = 0; i < kEach; ++i)
      EXPECT_EQ(Query(prefix + std::to_string(i)).status, ERROR_SUCCESS) << prefix << i;
}

TEST(RegistryTest, GarbageStoreReadsAsNoValueAndIsLeftAlone) {
  using namespace std::string_literals;  // a literal with its NUL bytes, no more
  // The second entry holds the very value asked for below but has no header, so a reader that
  // skipped the header check would find it. The third has a wrong header. The last begins with the
  // right letters but runs on for 2 << 20 = 2097152 more without a line end.
  const std::vector<std::string> garbage = {
      "\x00\x01\x02\xff\xfe garbage"s,
      "[HKEY_CURRENT_USER\\Control Panel\\Desktop]\n\"ScreenSaveUsePassword\"=dword:00000001\n",
      "REGEDIT5\n[HKEY_CURRENT_USER\\Control Panel\\Desktop]\n\"A\"=\"1\"\n",
      "REGEDIT4" + std::string(2 << 20, 'x'),
  };
  for (const std::string& bytes : garbage) {
    SCOPED_TRACE(bytes.substr(0, 20));
    ScopedRegistry registry;
    std::filesystem::create_directories(std::filesystem::path(registry.file()).parent_path());
    WriteFile(registry.file(), bytes);
    EXPECT_EQ(Query("ScreenSaveUsePassword").status, ERROR_BADDB);
    HKEY key = 0;
    // Even opening for writing is refused, so a file that is not understood cannot be replaced by
    // a fresh store.
    EXPECT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, kDesktop, &key), ERROR_BADDB);
    EXPECT_EQ(ReadFile(registry.file()), bytes);
  }
}

TEST(RegistryTest, EmptyStoreFileHoldsNothingAndCanBeWritten) {
  ScopedRegistry registry;
  std::filesystem::create_directories(std::filesystem::path(registry.file()).parent_path());
  WriteFile(registry.file(), "\n\n");
  // Blank lines without a header count as an empty store, so the answer is "not found" and not
  // ERROR_BADDB.
  EXPECT_EQ(Query("A").status, ERROR_FILE_NOT_FOUND);
  Set(Create(), "A", REG_SZ, std::string("1", 2));
  EXPECT_EQ(Query("A").data, std::string("1", 2));
}

TEST(RegistryTest, UnreadableStoreReadsAsNoValue) {
  ScopedRegistry registry;
  // A folder where the file should be cannot be read, even by root.
  std::filesystem::create_directories(registry.file());
  EXPECT_EQ(Query("ScreenSaveUsePassword").status, ERROR_ACCESS_DENIED);
}

// Opening a pipe for reading normally blocks until a writer comes, and none does here; a plain
// open would hang the test.
TEST(RegistryTest, APipeInThePlaceOfTheStoreNeitherHangsNorReads) {
  ScopedRegistry registry;
  std::filesystem::create_directories(std::filesystem::path(registry.file()).parent_path());
  ASSERT_EQ(::mkfifo(registry.file().c_str(), 0600), 0);
  EXPECT_EQ(Query("ScreenSaveUsePassword").status, ERROR_ACCESS_DENIED);
}

TEST(RegistryTest, BadLinesInAStoreArePassedOverAndTheRestIsRead) {
  ScopedRegistry registry;
  std::filesystem::create_directories(std::filesystem::path(registry.file()).parent_path());
  // The byte order mark and the CR LF line ends must not spoil the header or the good values.
  // BadDword has ten digits where eight fit, and BadEscape puts a backslash before a letter that
  // needs none. Wrapped goes on after its final backslash, and the next line's indent is dropped.
  WriteFile(registry.file(),
            "\xEF\xBB\xBFREGEDIT4\r\n\r\n"
            "[HKEY_NOWHERE\\Control Panel\\Desktop]\r\n\"Lost\"=\"1\"\r\n"
            "[HKEY_CURRENT_USER\\Control Panel\\Desktop]\r\n"
            "\"Good\"=\"yes\"\r\n"
            "\"BadDword\"=dword:1234567890\r\n"
            "\"BadHex\"=hex:zz\r\n"
            "\"Unclosed\"=\"abc\r\n"
            "\"BadEscape\"=\"a\\nb\"\r\n"
            "just words\r\n"
            "\"Wrapped\"=hex:01,02,\\\r\n  03,04\r\n");
  EXPECT_EQ(Query("Good").data, std::string("yes", 4));
  EXPECT_EQ(Query("Wrapped").data, "\x01\x02\x03\x04");
  for (const char* name : {"Lost", "BadDword", "BadHex", "Unclosed", "BadEscape"})
    EXPECT_EQ(Query(name).status, ERROR_FILE_NOT_FOUND) << name;
}

// A key named twice (in another letter case) gathers the values of both, a
// value named twice the later one's data under its first spelling; a store of
// thousands of values reads them all (in time that grows with its size).
TEST(RegistryTest, KeysAndValuesNamedTwiceAreOneAndTheLaterDataWins) {
  ScopedRegistry registry;
  std::filesystem::create_directories(std::filesystem::path(registry.file()).parent_path());
  std::string text =
      "REGEDIT4\n\n[HKEY_CURRENT_USER\\Control Panel\\Desktop]\n\"First\"=\"1\"\n"
      "[HKEY_CURRENT_USER\\Control Panel\\Other]\n\"Elsewhere\"=\"x\"\n"
      "[hkey_current_user\\control panel\\desktop]\n\"FIRST\"=\"2\"\n\"Second\"=\"3\"\n";
  // These follow the lower-case heading, so they belong to the same key as the first section.
  for (int i = 0; i < 30000; ++i) text += "\"Many" + std::to_string(i) + "\"=dword:00000001\n";
  WriteFile(registry.file(), text);
  EXPECT_EQ(Query("First").data, std::string("2", 2));
  EXPECT_EQ(Query("Second").data, std::string("3", 2));
  // The section standing between the two spellings keeps its value to itself.
  EXPECT_EQ(Query("Elsewhere", "Control Panel\\Other").data, std::string("x", 2));
  EXPECT_EQ(Query("Many29999").data, std::string("\x01\0\0\0", 4));
  // Rewritten, the store keeps one key and the first spelling of each name.
  Set(Create(), "Third", REG_SZ, std::string("4", 2));
  const std::string after = ReadFile(registry.file());
  EXPECT_EQ(after.find("[hkey_current_user"), std::string::npos) << after.substr(0, 300);
  EXPECT_NE(after.find("\"First\"=\"2\""), std::string::npos) << after.substr(0, 300);
  EXPECT_EQ(after.find("FIRST"), std::string::npos);
}

}  // namespace
}  // namespace orbelune
