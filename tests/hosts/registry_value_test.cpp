// Reading one registry value as text, over the store in a temporary folder.
#include "hosts/registry_value.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "core/runtime_error.h"
#include "hosts/show_state.h"
#include "platform/posix/password_store.h"
#include "platform/registry.h"
#include "support/test_support.h"

namespace orbelune {
namespace {

constexpr const char* kDesktop = "Control Panel\\Desktop";
// Roots are passed as signed 32-bit numbers. The predefined handles have their top bit set, so
// this one is negative.
constexpr std::int32_t kCurrentUser = static_cast<std::int32_t>(HKEY_CURRENT_USER);

class ReadRegistryValueTest : public ::testing::Test {
 protected:
  // This has to come before any registry call of the test, so that the store is looked for in the
  // temporary folder and not in the user's own settings.
  void SetUp() override { ::setenv("XDG_CONFIG_HOME", dir_.path().c_str(), 1); }
  void TearDown() override { ::unsetenv("XDG_CONFIG_HOME"); }

  // Creates the key or opens it if it is there, then replaces the value, so loops can store the
  // same name again and again. It returns void because ASSERT_EQ needs that.
  static void Store(const char* name, std::uint32_t type, const std::vector<std::uint8_t>& data) {
    HKEY key = 0;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, kDesktop, &key), ERROR_SUCCESS);
    ASSERT_EQ(RegSetValueExA(key, name, 0, type, data.data(), static_cast<std::uint32_t>(data.size())),
              ERROR_SUCCESS);
    RegCloseKey(key);
  }
  // The closing zero byte is stored as part of the data, so a text of 254 characters takes 255
  // bytes.
  static std::vector<std::uint8_t> Text(const std::string& s) {
    std::vector<std::uint8_t> bytes(s.begin(), s.end());
    bytes.push_back(0);
    return bytes;
  }
  // Lowest byte first, as a REG_DWORD is stored: 1234 is 0x4D2 and becomes D2 04 00 00.
  static std::vector<std::uint8_t> Dword(std::uint32_t v) {
    return {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8),
            static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 24)};
  }

  test::TempDir dir_;
};

// Text comes back whole up to 254 characters and as empty text from 255. A dword gives three
// characters of its decimal form, padded with zeros on the left or cut on the right: 1 is "001",
// 1234 is "123" and 4294967295 is "429". Raw data loses its last byte, so 01 00 00 00 gives three
// bytes, zeros included.
TEST_F(ReadRegistryValueTest, TurnsEachKindOfValueIntoText) {
  const std::string longest(254, 'x');
  const struct {
    const char* name;
    std::uint32_t type;
    std::vector<std::uint8_t> data;
    std::string text;
  } cases[] = {
      {"String", REG_SZ, Text("1"), "1"},
      {"Empty", REG_SZ, Text(""), ""},
      {"Longest", REG_SZ, Text(longest), longest},
      {"TooLong", REG_SZ, Text(std::string(255, 'x')), ""},
      {"One", REG_DWORD, Dword(1), "001"},
      {"Zero", REG_DWORD, Dword(0), "000"},
      {"Big", REG_DWORD, Dword(1234), "123"},
      {"Top", REG_DWORD, Dword(0xFFFFFFFFu), "429"},
      {"RawBytes", REG_BINARY, {1, 0, 0, 0}, std::string("\x01\x00\x00", 3)},
      {"NoData", REG_BINARY, {}, ""},
  };
  // All values are stored before the first is read, so each has to be found by name among the
  // others in one key.
  for (const auto& c : cases) Store(c.name, c.type, c.data);
  for (const auto& c : cases)
    EXPECT_EQ(ReadRegistryValue(kCurrentUser, kDesktop, c.name), c.text) << c.name;
}

TEST_F(ReadRegistryValueTest, GivesEmptyTextForEveryFailure) {
  Store("ScreenSaveUsePassword", REG_SZ, Text("1"));
  // Proves first that the value can be read, so that an empty result below comes from the changed
  // root, key or name.
  ASSERT_EQ(ReadRegistryValue(kCurrentUser, kDesktop, "ScreenSaveUsePassword"), "1");
  const struct {
    const char* what;
    std::int32_t root;
    const char* key;
    const char* value;
  } cases[] = {
      {"missing value", kCurrentUser, kDesktop, "NoSuchValue"},
      {"missing key", kCurrentUser, "Control Panel\\Nowhere", "ScreenSaveUsePassword"},
      {"root past the last predefined one", static_cast<std::int32_t>(0x80000007u), kDesktop,
       "ScreenSaveUsePassword"},
      {"largest positive number", std::numeric_limits<std::int32_t>::max(), kDesktop,
       "ScreenSaveUsePassword"},
      {"another root", static_cast<std::int32_t>(HKEY_LOCAL_MACHINE), kDesktop,
       "ScreenSaveUsePassword"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ReadRegistryValue(c.root, c.key, c.value), "") << c.what;
}

// The handle with an empty subkey would lead straight to the stored value, so the empty result
// shows that the root itself is turned down.
TEST_F(ReadRegistryValueTest, AnOpenKeysHandleIsNoRoot) {
  Store("ScreenSaveUsePassword", REG_SZ, Text("1"));
  HKEY key = 0;
  ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, kDesktop, 0, KEY_READ, &key), ERROR_SUCCESS);
  EXPECT_EQ(ReadRegistryValue(static_cast<std::int32_t>(key), "", "ScreenSaveUsePassword"), "");
  RegCloseKey(key);
}

// Dword 1 arrives as "001" and still counts as 1. The raw bytes hold no digit characters and give
// 0. 40000 is beyond 32767, the largest 16-bit value, and becomes 1 instead of raising an
// overflow.
TEST_F(ReadRegistryValueTest, ThePasswordSettingIsTheValuesNumericPrefixIn16Bits) {
  const struct {
    const char* what;
    std::uint32_t type;
    std::vector<std::uint8_t> data;
    std::int16_t enabled;  // starting from 7
    bool overflow;
  } cases[] = {
      {"the string 1", REG_SZ, Text("1"), 1, false},
      {"the string 0", REG_SZ, Text("0"), 0, false},
      {"the dword 1", REG_DWORD, Dword(1), 1, false},
      {"the dword 0", REG_DWORD, Dword(0), 0, false},
      {"raw bytes 01 00 00 00", REG_BINARY, {1, 0, 0, 0}, 0, false},
      {"a number beyond 16 bits is on", REG_SZ, Text("40000"), 1, false},
      {"a negative one too", REG_SZ, Text("-40000"), 1, false},
      {"a half rounds to 0", REG_SZ, Text("0.5"), 0, false},
      {"text with no number", REG_SZ, Text("yes"), 0, false},
  };
  for (const auto& c : cases) {
    Store("ScreenSaveUsePassword", c.type, c.data);
    ShowState state;
    // No row expects 7, so a read that left the field untouched would show.
    state.PasswordEnabled = 7;
    bool overflow = false;
    try {
      ReadPasswordEnabled(state);
    } catch (const RuntimeError& e) {
      // Only kOverflow sets the flag, and every row expects it to stay false. Catching the error
      // here lets the remaining rows run.
      overflow = e.code == kOverflow;
    }
    EXPECT_EQ(overflow, c.overflow) << c.what;
    EXPECT_EQ(state.PasswordEnabled, c.enabled) << c.what;
  }
}

// A flag that the show takes as off while the store (and with it the password
// dialog and /a) takes it as on, or the other way round, would run a show
// unprotected that the user had protected.
TEST_F(ReadRegistryValueTest, TheShowAndThePasswordStoreReadTheFlagAlike) {
  // The rows carry no expected value, because only the agreement of the two readers matters; a
  // change to how one reads the flag has to be made in the other too. The data is chosen where
  // readers could part: 65536 has 16 low bits of zero but the leading digits 655, and "1" with 300
  // blanks is longer than the 254 characters that ReadRegistryValue gives back.
  const struct {
    const char* what;
    std::uint32_t type;
    std::vector<std::uint8_t> data;
  } cases[] = {
      {"string 1", REG_SZ, Text("1")},         {"string 0", REG_SZ, Text("0")},
      {"string 40000", REG_SZ, Text("40000")}, {"string 70000", REG_SZ, Text("70000")},
      {"string 0.7", REG_SZ, Text("0.7")},     {"string 0.5", REG_SZ, Text("0.5")},
      {"blank then 1", REG_SZ, Text(" 1")},    {"no number", REG_SZ, Text("yes")},
      {"dword 1", REG_DWORD, Dword(1)},        {"dword 0", REG_DWORD, Dword(0)},
      {"dword 65536", REG_DWORD, Dword(65536)},
      {"raw bytes 01 00 00 00", REG_BINARY, {1, 0, 0, 0}},
      {"raw text 1", REG_BINARY, {'1', 0}},
      {"expandable 1", 2, Text("1")},
      {"1 then 300 blanks", REG_SZ, Text("1" + std::string(300, ' '))},
  };
  for (const auto& c : cases) {
    Store("ScreenSaveUsePassword", c.type, c.data);
    ShowState state;
    ReadPasswordEnabled(state);
    const bool show = state.PasswordEnabled != 0;
    // Compares on or off only, since the store's `required` has no number to set against
    // PasswordEnabled.
    EXPECT_EQ(ReadPasswordState(RegistryFilePath()).required, show) << c.what;
  }
}

TEST_F(ReadRegistryValueTest, NoPasswordSettingMeansPasswordsOff) {
  ShowState state;
  // Nothing is stored in this test, so the 7 has to be overwritten with 0 and not kept when the
  // value is missing.
  state.PasswordEnabled = 7;
  ReadPasswordEnabled(state);
  EXPECT_EQ(state.PasswordEnabled, 0);
}

}  // namespace
}  // namespace orbelune
