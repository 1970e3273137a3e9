/*
 * Checks how the program enters itself into the list of modes in xscreensaver's settings.
 * SettingsFromDefaults turns the daemon's defaults into the text of a settings file. AddMode takes
 * a settings text, the entry, the names the program goes by and the defaults that supply a list
 * where there is none, and returns the new text, or nothing when some mode already runs the
 * program. The two tables compare whole texts, so a byte changed outside the list fails them.
 * ShellWord, checked last, quotes a path for the shell.
 */
#include "startup/xscreensaver_programs.h"

#include <gtest/gtest.h>

#include <string>

namespace orbelune {
namespace {

constexpr const char* kEntry = "\"Orbelune\"  orbelune --root";
// The line AddMode should write for kEntry. Its end holds two different things: a backslash and
// the letter n, which separate modes in the list, and then the real line break.
const std::string kAdded = std::string("\t\t\t\t") + kEntry + "\t\t\t    \\n\n";

// The daemon's defaults in little: preferences, a dialog's and a mode's
// resources, comments, and the list of modes over several lines.
constexpr const char* kAppDefaults =
    "#error Do not run app-defaults files through xrdb!\n"
    "! a comment\n"
    "*mode:\t\t\trandom\n"
    "*timeout:\t\t0:10:00\n"
    "XScreenSaver.bourneShell:\t\t/bin/sh\n"
    "*manualCommand: xdg-open man:%s || \\\n"
    "\t\t    x-terminal-emulator -e man %s\n"
    "*Dialog.headingFont:\tsans-serif bold 16\n"
    "*programs:\t\t\t\\\n"
    "\t\t\t\tmaze --root\t\t\\n\\\n"
    "- GL: \t\t\t\tsuperquadrics --root\t\\n\\\n"
    "\t\t\t\tflame --root\t\t\\n\n"
    "*hacks.antinspect.name:     Ant Inspect\n";

TEST(XScreenSaverProgramsTest, SettingsFromTheDefaultsKeepThePreferencesOnly) {
  // A leading "*" or "XScreenSaver." is taken off the names. Comments go, and so do the resources
  // whose name has a further part, such as Dialog.headingFont. Continued lines keep their
  // backslashes and blanks.
  EXPECT_EQ(SettingsFromDefaults(kAppDefaults),
            "# XScreenSaver Preferences File\n"
            "# Made from xscreensaver's defaults by orbelune --add-to-xscreensaver\n"
            "mode:\t\t\trandom\n"
            "timeout:\t\t0:10:00\n"
            "bourneShell:\t\t/bin/sh\n"
            "manualCommand: xdg-open man:%s || \\\n"
            "\t\t    x-terminal-emulator -e man %s\n"
            "programs:\t\t\t\\\n"
            "\t\t\t\tmaze --root\t\t\\n\\\n"
            "- GL: \t\t\t\tsuperquadrics --root\t\\n\\\n"
            "\t\t\t\tflame --root\t\t\\n\n");
}

TEST(XScreenSaverProgramsTest, TheModeComesLastInTheListEveryOtherLineKept) {
  const std::string defaults = SettingsFromDefaults(kAppDefaults);
  const struct {
    const char* what;
    // The line that was last has to be continued before the new one can follow. If it ends in the
    // separator, it gets a tab and a backslash; if not, as in "maze --root", it gets the separator
    // too, or the two modes would run together into one command.
    std::string settings, expected;
  } cases[] = {
      {"a list over many lines",
       "timeout: 0:05:00\nprograms:\t\\\n\t\tmaze --root\t\\n\\\n\t\tflame --root\t\\n\nlock: True\n",
       "timeout: 0:05:00\nprograms:\t\\\n\t\tmaze --root\t\\n\\\n\t\tflame --root\t\\n\t\\\n" +
           kAdded + "lock: True\n"},
      {"a list of one mode on its line", "programs: \"Maze\" maze --root \\n\n",
       "programs: \"Maze\" maze --root \\n\t\\\n" + kAdded},
      {"a list without the last separator", "programs: maze --root\nfade: False\n",
       "programs: maze --root \\n\\\n" + kAdded + "fade: False\n"},
      {"an empty list", "programs:\n", "programs:\t\\\n" + kAdded},
      {"no list: the daemon's", "lock: False\n",
       "lock: False\nprograms:\t\t\t\\\n\t\t\t\tmaze --root\t\t\\n\\\n"
       "- GL: \t\t\t\tsuperquadrics --root\t\\n\\\n\t\t\t\tflame --root\t\t\\n\t\\\n" + kAdded},
  };
  for (const auto& c : cases) {
    const auto added = AddMode(c.settings, kEntry, {"orbelune"}, defaults);
    // Stops here on an empty result, as the next lines read through it.
    ASSERT_TRUE(added) << c.what;
    EXPECT_EQ(*added, c.expected) << c.what;
    // Once there, it is not added again.
    EXPECT_FALSE(AddMode(*added, kEntry, {"orbelune"}, defaults)) << c.what;
  }
}

// Read as the daemon reads it: a line that ends in a backslash goes on in the
// next, wherever that leads; whatever is not the list keeps every byte.
TEST(XScreenSaverProgramsTest, TheListIsReadAsTheDaemonReadsIt) {
  const std::string defaults = SettingsFromDefaults(kAppDefaults);
  // What is appended when the settings have no list: the three modes of the defaults, the last one
  // continued, and then the new one.
  const std::string theirs =
      "programs:\t\t\t\\\n\t\t\t\tmaze --root\t\t\\n\\\n"
      "- GL: \t\t\t\tsuperquadrics --root\t\\n\\\n\t\t\t\tflame --root\t\t\\n\t\\\n" + kAdded;
  // A blank line after a backslash is still the last line of the list, so that is the line
  // extended: with a separator where the mode before lacks one, else with a tab and a backslash.
  // After "lock: True \" at the end of the file two line breaks are written, the second making the
  // blank line that ends the value; with one, "programs:" would become part of it. A comment does
  // not go on after its backslash, so the list below it is found.
  const struct {
    const char* what;
    std::string settings, expected;
  } cases[] = {
      {"a last mode without its separator, the list ending at a blank line",
       "programs:\t\\\n\t\tmaze --root\t\\n\\\n\t\tblitspin -root\t\\\n\nlock: True\n",
       "programs:\t\\\n\t\tmaze --root\t\\n\\\n\t\tblitspin -root\t\\\n \\n\\\n" + kAdded +
           "lock: True\n"},
      {"a list ending at a blank line",
       "programs:\t\\\n\t\tmaze --root\t\\n\\\n\nlock: True\n",
       "programs:\t\\\n\t\tmaze --root\t\\n\\\n\t\\\n" + kAdded + "lock: True\n"},
      {"\"programs:\" inside the value of the line before: no list",
       "lock: True \\\nprograms: maze --root\n", "lock: True \\\nprograms: maze --root\n" + theirs},
      {"a list that the file's end leaves open",
       "programs:\t\\\n\t\tmaze --root\t\\n\\",
       "programs:\t\\\n\t\tmaze --root\t\\n\\\n" + kAdded},
      {"a list that the file's end leaves open, its last mode unseparated",
       "programs: maze --root \\\n", "programs: maze --root \\\n\t\t\t\t\\n\\\n" + kAdded},
      {"another resource that the file's end leaves open", "lock: True \\",
       "lock: True \\\n\n" + theirs},
      {"no line break at the end", "# mine\nprograms: maze --root",
       "# mine\nprograms: maze --root \\n\\\n" + kAdded},
      {"a comment that ends in a backslash", "# see \\\nprograms: maze --root\n",
       "# see \\\nprograms: maze --root \\n\\\n" + kAdded},
  };
  for (const auto& c : cases) {
    const auto added = AddMode(c.settings, kEntry, {"orbelune"}, defaults);
    ASSERT_TRUE(added) << c.what;
    EXPECT_EQ(*added, c.expected) << c.what;
    EXPECT_FALSE(AddMode(*added, kEntry, {"orbelune"}, defaults)) << c.what;
  }
}

// A copy of the program under another name is found by that name too.
TEST(XScreenSaverProgramsTest, TheProgramIsFoundByEachOfItsNames) {
  const std::string settings = "programs: maze --root \\n\\\n  \"Orbelune\" /opt/o/orbelune-dev --root \\n\n";
  // Empty defaults will do, as these settings have a list of their own.
  EXPECT_TRUE(AddMode(settings, kEntry, {"orbelune"}, ""));
  EXPECT_FALSE(AddMode(settings, kEntry, {"orbelune", "orbelune-dev"}, ""));
}

TEST(XScreenSaverProgramsTest, AModeThatRunsTheProgramIsFoundHoweverItIsWritten) {
  // What counts is the file name of the command that is run: the "-" of a mode turned off, a
  // visual such as "GL:", the quoted title, the folder and the quotes around a path are all passed
  // over.
  for (const char* mode : {
           "orbelune --root",
           "-\t\"Orbelune\" orbelune --root --speed 40",  // turned off: the user's choice
           "GL: \"Mine\" /usr/libexec/xscreensaver/orbelune --root",
           "- default: '/home/a b/orbelune' --root",
           "\"Orbelune\"\t/opt/orbelune/bin/orbelune -root -fps",
       }) {
    // The mode stands between two others, so the search has to look beyond the first and the last.
    const std::string settings = std::string("programs:\t\\\n\t\tmaze --root\t\\n\\\n\t") + mode +
                                 "\t\\n\\\n\t\tflame --root\t\\n\n";
    EXPECT_FALSE(AddMode(settings, kEntry, {"orbelune"}, "")) << mode;
  }
  // A mode whose name or options only mention it is another program.
  EXPECT_TRUE(AddMode("programs: \"orbelune\" phosphor --program orbelune --root\n", kEntry,
                      {"orbelune"}, ""));
}

TEST(XScreenSaverProgramsTest, APathIsOneShellWord) {
  EXPECT_EQ(ShellWord("/usr/bin/orbelune"), "/usr/bin/orbelune");
  EXPECT_EQ(ShellWord("/home/a b/orbelune"), "'/home/a b/orbelune'");
  EXPECT_EQ(ShellWord("/tmp/$(rm -rf x)/orbelune"), "'/tmp/$(rm -rf x)/orbelune'");
  // Nothing is expanded inside single quotes, but a single quote cannot stand there itself: it
  // closes them, follows as \' and opens them again.
  EXPECT_EQ(ShellWord("/tmp/it's/orbelune"), "'/tmp/it'\\''s/orbelune'");
}

}  // namespace
}  // namespace orbelune
