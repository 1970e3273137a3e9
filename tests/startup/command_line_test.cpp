/*
 * Checks how a screen saver command line is read: the arguments are joined into one text, and
 * separate readers then pick out of it the switch, the preview window, the password parent or the
 * settings owner. The readers differ in strictness, and the cases pin that down: the preview
 * handle raises an error when its number is missing or malformed, while the other two fall back to
 * 0 and raise only on overflow. RaisedCode turns a raised error into a code to compare, 0 meaning
 * that none was raised. The last test covers the directory of the program.
 */
#include "startup/command_line.h"

#include <gtest/gtest.h>

#include "core/runtime_error.h"
#include "support/test_support.h"
#include "platform/app_path.h"

namespace orbelune {
namespace {

using test::RaisedCode;

TEST(CommandLineTest, SwitchIsTheFirstTwoCharactersUpperCased) {
  const struct { std::vector<std::string> args; const char* key; } cases[] = {
      {{"/s"}, "/S"}, {{"/S"}, "/S"}, {{"/S", "99"}, "/S"}, {{}, ""}, {{"/c"}, "/C"},
      {{"/c:1234"}, "/C"}, {{"/p", "1234"}, "/P"}, {{"-s"}, "-S"}, {{"/a"}, "/A"}};
  for (const auto& c : cases) EXPECT_EQ(SwitchOf(ArgumentText(c.args)), c.key);
  EXPECT_EQ(ArgumentText({"/p", "1234"}), "/p 1234");
}

TEST(CommandLineTest, PreviewHandleFromTheFourthCharacter) {
  EXPECT_EQ(PreviewHandleOf("/p 1234"), 1234u);
  EXPECT_EQ(PreviewHandleOf("/p:1234"), 1234u);
  // The third character is skipped whatever it is, so "/p1234" loses its 1 and gives 234.
  EXPECT_EQ(PreviewHandleOf("/p1234"), 234u);
  EXPECT_EQ(RaisedCode([] { PreviewHandleOf("/p"); }), kInvalidCall);
  EXPECT_EQ(RaisedCode([] { PreviewHandleOf("/p "); }), kTypeMismatch);
  EXPECT_EQ(RaisedCode([] { PreviewHandleOf("/p abc"); }), kTypeMismatch);
  EXPECT_EQ(RaisedCode([] { PreviewHandleOf("/p 99999999999"); }), kOverflow);
}

// Window ids as the X tools print them (xwininfo, xdotool) are taken too.
TEST(CommandLineTest, PreviewHandleInHex) {
  const struct {
    const char* text;
    HWND handle;
    std::int32_t code;
  } cases[] = {
      {"/p 0x20002c", 0x20002c, 0},   {"/p 0X20002C", 0x20002c, 0},
      {"/p:0x1f", 0x1f, 0},           {"/p  0x7fffffff ", 0x7fffffff, 0},
      {"/p 0x0000000020002c", 0x20002c, 0},
      {"/p 0x", 0, kTypeMismatch},    {"/p 0x20002g", 0, kTypeMismatch},
      {"/p 0x 12", 0, kTypeMismatch}, {"/p x20002c", 0, kTypeMismatch},
      {"/p 0x80000000", 0, kOverflow}, {"/p 0x1ffffffffff", 0, kOverflow},
  };
  for (const auto& c : cases) {
    // Failing rows expect 0 here: an error raised inside the call leaves the assignment undone.
    HWND handle = 0;
    EXPECT_EQ(RaisedCode([&] { handle = PreviewHandleOf(c.text); }), c.code) << c.text;
    EXPECT_EQ(handle, c.handle) << c.text;
  }
}

TEST(CommandLineTest, PasswordParentIsTheNumericPrefix) {
  EXPECT_EQ(PasswordParentOf("/a 1234"), 1234u);
  EXPECT_EQ(PasswordParentOf("/a"), 0u);
  EXPECT_EQ(PasswordParentOf("/a x"), 0u);
  EXPECT_EQ(RaisedCode([] { PasswordParentOf("/a 99999999999"); }), kOverflow);
}

TEST(CommandLineTest, SettingsOwnerIsTheWindowAfterSlashC) {
  const struct {
    const char* text;
    HWND owner;
  } rows[] = {{"/c:1234", 1234u}, {"/C:655360", 655360u}, {"/c 77", 77u}, {"/c", 0u},
              {"/c:", 0u},        {"/c:x", 0u},           {"", 0u},       {"/x:12", 0u}};
  for (const auto& row : rows) EXPECT_EQ(SettingsOwnerOf(row.text), row.owner) << row.text;
  EXPECT_EQ(RaisedCode([] { SettingsOwnerOf("/c:99999999999"); }), kOverflow);
}

TEST(AppPathTest, EndsInOneSeparator) {
  EXPECT_EQ(DirectoryWithSeparator("/usr/bin/orbelune"), "/usr/bin/");
  EXPECT_EQ(DirectoryWithSeparator("/orbelune"), "/");
  const std::string own = ProgramDirectory();
  EXPECT_EQ(own.back(), '/');
  // With the last separator cut off, the next character back must not be another one.
  EXPECT_NE(own.substr(0, own.size() - 1).back(), '/');
}

}  // namespace
}  // namespace orbelune
