/*
 * Checks two steps of reading a flag: a stored value's bytes become text, and the number at the
 * start of that text decides whether the flag is on.
 */
#include "core/registry_flag.h"

#include <gtest/gtest.h>

#include <string>

namespace orbelune {
namespace {

// The password flag as text: on whenever its numeric prefix, rounded, is not
// 0, including numbers too large for any integer or even a double.
TEST(RegistryFlagTest, OnWhenTheNumberItSpellsIsNotZero) {
  // Rounding goes to the even neighbour, so "0.5" becomes 0 and is off, while "1.5" becomes 2 and
  // is on.
  const std::pair<const char*, bool> cases[] = {
      {"1", true},        {"001", true},       {"0", false},        {"000", false},
      {"", false},        {"abc", false},      {" 1", true},        {"\t-1", true},
      {"0.5", false},     {"-0.5", false},     {"1.5", true},       {"2.5", true},
      {"40000", true},    {"1e400", true},     {"-1e400", true},    {" 1e400 and more", true},
      {"1d400", true},    {"1e-400", false},   {"0e400", false},    {"1e", true},
      {"0x10", false},    {"&H10", false},     {"+", false},        {".", false},
      {"99999999999999999999999", true},
  };
  for (const auto& [text, on] : cases) EXPECT_EQ(FlagTextIsOn(text), on) << '"' << text << '"';
}

TEST(RegistryFlagTest, ValuesReadAsTheShowReadsThem) {
  const std::string one("\x01\x00\x00\x00", 4);
  EXPECT_EQ(RegistryValueAsText(true, one), "001");
  // A number is padded to three digits and cut to three, so 1 gives 001 and 1234 loses its 4.
  EXPECT_EQ(RegistryValueAsText(true, std::string("\xd2\x04\x00\x00", 4)), "123");  // 1234
  EXPECT_EQ(RegistryValueAsText(false, std::string("1e400\0", 6)), "1e400");
  // Text loses just its last byte, whose place a terminator takes; earlier zero bytes stay.
  EXPECT_EQ(RegistryValueAsText(false, one), std::string("\x01\x00\x00", 3));
  EXPECT_EQ(RegistryValueAsText(false, ""), "");
  // 256 bytes are too long and give an empty text, not a shortened one.
  EXPECT_EQ(RegistryValueAsText(false, std::string(256, '1')), "");
}

}  // namespace
}  // namespace orbelune
