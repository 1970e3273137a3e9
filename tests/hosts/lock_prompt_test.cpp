// The password prompt of a Wayland lock: what it shows and when it ends,
// against a real stored hash, checked on a thread of its own.
#include "hosts/wayland/lock_prompt.h"

#include <gtest/gtest.h>
#include <xkbcommon/xkbcommon-keysyms.h>

#include <chrono>
#include <thread>

#include "platform/posix/password_hash.h"
#include "platform/posix/password_tries.h"

namespace orbelune {
namespace {

using namespace std::chrono_literals;
using Clock = LockPrompt::Clock;

PasswordState Stored(const char* password) {
  PasswordState state;
  state.status = PasswordStatus::Set;
  state.required = true;
  state.hash = HashPassword(password).value_or("");
  return state;
}

KeyPress Typed(const char* text) { return KeyPress{0x20, text, false}; }
KeyPress Sym(std::uint32_t keysym) { return KeyPress{keysym, "", false}; }

void Type(LockPrompt& prompt, std::initializer_list<const char*> texts, Clock::time_point now) {
  for (const char* text : texts) prompt.Key(Typed(text), now);
}

// Ticks until the check's verdict is in (the check runs on its own thread),
// all at the moment `now`; true when it came.
bool Settle(LockPrompt& prompt, Clock::time_point now) {
  const auto deadline = Clock::now() + 30s;
  while (prompt.Checking() && Clock::now() < deadline) {
    if (prompt.Tick(now)) break;
    std::this_thread::sleep_for(1ms);
  }
  return !prompt.Checking();
}

class LockPromptTest : public ::testing::Test {
 protected:
  void SetUp() override { ThePasswordTries().failuresInARow = 0; }
  const Clock::time_point now_ = Clock::now();
};

TEST_F(LockPromptTest, TheRightPasswordIsAcceptedAndStartsTheCountAgain) {
  ThePasswordTries().failuresInARow = 3;
  LockPrompt prompt(Stored("päss"));
  // "ä" as one key of a layout or a compose sequence: one character typed.
  Type(prompt, {"p", "ä", "s", "s"}, now_);
  EXPECT_EQ(prompt.TypedCharacters(), 4u);
  prompt.Key(Sym(XKB_KEY_Return), now_);
  ASSERT_TRUE(Settle(prompt, now_));
  EXPECT_TRUE(prompt.Done());
  EXPECT_TRUE(prompt.Accepted());
  EXPECT_EQ(ThePasswordTries().failuresInARow, 0);
}

TEST_F(LockPromptTest, AWrongPasswordIsHeldWithKeysIgnoredThenRefused) {
  LockPrompt prompt(Stored("right"));
  Type(prompt, {"w", "r", "o", "n", "g"}, now_);
  prompt.Key(Sym(XKB_KEY_KP_Enter), now_);
  ASSERT_TRUE(Settle(prompt, now_));
  EXPECT_TRUE(prompt.Holding());
  EXPECT_EQ(prompt.Message(), "The password is not correct.");
  EXPECT_EQ(prompt.TypedCharacters(), 0u) << "the typed password stays after the check";
  EXPECT_EQ(prompt.HoldEnd() - now_, FailureDelay(1));
  // Neither keys nor Escape end the hold early.
  EXPECT_FALSE(prompt.Key(Sym(XKB_KEY_Escape), now_));
  EXPECT_FALSE(prompt.Key(Typed("r"), now_));
  EXPECT_FALSE(prompt.Tick(now_ + FailureDelay(1) - 1ms));
  EXPECT_FALSE(prompt.Done());
  EXPECT_TRUE(prompt.Tick(now_ + FailureDelay(1)));
  EXPECT_TRUE(prompt.Done());
  EXPECT_FALSE(prompt.Accepted());
  EXPECT_EQ(ThePasswordTries().failuresInARow, 1);
}

// Enter hands the password to the check and wipes the field at once; until
// the verdict is in, the prompt says it checks and takes no key, not even
// Escape (the check cannot be called back).
TEST_F(LockPromptTest, WhileTheCheckRunsThePromptSaysSoAndTakesNoKey) {
  LockPrompt prompt(Stored("right"));
  Type(prompt, {"r", "i", "g", "h", "t"}, now_);
  EXPECT_TRUE(prompt.Key(Sym(XKB_KEY_Return), now_));
  EXPECT_TRUE(prompt.Checking()) << "checked on the interface's thread";
  EXPECT_EQ(prompt.Message(), "Checking the password\u2026");
  EXPECT_EQ(prompt.TypedCharacters(), 0u);
  EXPECT_FALSE(prompt.Key(Typed("x"), now_));
  EXPECT_FALSE(prompt.Key(Sym(XKB_KEY_Escape), now_));
  EXPECT_FALSE(prompt.Key(Sym(XKB_KEY_Return), now_));
  EXPECT_FALSE(prompt.Done());
  ASSERT_TRUE(Settle(prompt, now_));
  EXPECT_TRUE(prompt.Accepted()) << "a key typed during the check reached the password";
}

TEST_F(LockPromptTest, EditingKeys) {
  const struct {
    const char* name;
    std::vector<KeyPress> keys;
    std::size_t characters;
    bool done;
  } cases[] = {
      {"backspace takes one character, however many bytes", {Typed("a"), Typed("€"), Sym(XKB_KEY_BackSpace)}, 1, false},
      {"backspace on nothing", {Sym(XKB_KEY_BackSpace)}, 0, false},
      {"controls are not typed", {Typed("\t"), Typed("\x7f"), Typed("")}, 0, false},
      {"escape cancels", {Typed("a"), Sym(XKB_KEY_Escape)}, 0, true},
  };
  for (const auto& c : cases) {
    LockPrompt prompt(Stored("x"));
    for (const KeyPress& key : c.keys) prompt.Key(key, now_);
    EXPECT_EQ(prompt.TypedCharacters(), c.characters) << c.name;
    EXPECT_EQ(prompt.Done(), c.done) << c.name;
    EXPECT_FALSE(prompt.Accepted()) << c.name;
  }
}

TEST_F(LockPromptTest, APasswordThatCannotBeCheckedOnlyCloses) {
  PasswordState damaged;
  damaged.status = PasswordStatus::Damaged;
  damaged.required = true;
  damaged.hash = "not a hash";
  LockPrompt prompt(damaged);
  EXPECT_FALSE(prompt.CanCheck());
  EXPECT_NE(prompt.Reason().find("The show goes on."), std::string::npos);
  EXPECT_FALSE(prompt.Key(Typed("a"), now_));
  EXPECT_TRUE(prompt.Key(Sym(XKB_KEY_Return), now_));
  EXPECT_TRUE(prompt.Done());
  EXPECT_FALSE(prompt.Accepted());
}

}  // namespace
}  // namespace orbelune
