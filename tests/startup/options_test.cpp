/*
 * Checks how the arguments become one Options value: an action, a window, the fps flag, a display,
 * a list of setting overrides and, after a mistake, an error text. With --root, ParseOptions also
 * reads XSCREENSAVER_WINDOW from the environment, so the tests that depend on it set or unset it
 * first, and the value stays in the process for what runs later. The remaining tests cover the
 * usage and version texts and the places where the help file is looked for.
 */
#include "startup/options.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "startup/help_places.h"

namespace orbelune {
namespace {

using Action = Options::Action;

TEST(OptionsTest, WindowsSwitchesAndPlainWordsKeepTheirMeaning) {
  // The empty argument list is a case too, hence the check before args[0] goes into the message.
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {}, {"/s"}, {"/S"}, {"/p", "1234"}, {"/a"}, {"/c"}, {"/c:1234"}, {"hello"}})
    EXPECT_EQ(ParseOptions(args).action, Action::Windows) << (args.empty() ? "" : args[0]);
}

TEST(OptionsTest, TheDaemonsOptionsWithOneDashOrTwo) {
  ::setenv("XSCREENSAVER_WINDOW", "0x1a00007", 1);
  // The window from the environment counts only with --root and without a window id: an id given
  // outright wins, as the row with 77 shows. Actions that draw into no given window leave it at 0.
  // Of --fps and --no-fps the later one holds, and a mistake is not made good by a --help that
  // follows it.
  const struct {
    std::vector<std::string> args;
    Action action;
    HWND window;
    bool fps;
  } cases[] = {
      {{"--root"}, Action::Daemon, 0x1a00007, false},
      {{"-root", "-fps"}, Action::Daemon, 0x1a00007, true},
      {{"-window-id", "4242"}, Action::Daemon, 4242, false},
      {{"--window-id", "0x10"}, Action::Daemon, 16, false},
      {{"--window-id", "0X1F"}, Action::Daemon, 31, false},
      {{"-window-id", "010"}, Action::Daemon, 10, false},  // decimal, never octal
      // What the daemon's settings dialog runs for its preview.
      {{"--root", "--window-id", "77"}, Action::Daemon, 77, false},
      {{"-window"}, Action::Window, 0, false},
      {{"--window", "--fps", "--no-fps"}, Action::Window, 0, false},
      {{"-fps"}, Action::Window, 0, true},
      {{"-delay", "20000", "-window"}, Action::Window, 0, false},
      {{"--help"}, Action::Help, 0, false},
      {{"-h"}, Action::Help, 0, false},
      {{"-help"}, Action::Help, 0, false},
      {{"--version"}, Action::Version, 0, false},
      {{"--bogus", "--help"}, Action::Error, 0, false},
      {{"--record", "a.webp"}, Action::Record, 0, false},
  };
  for (const auto& c : cases) {
    const Options o = ParseOptions(c.args);
    EXPECT_EQ(o.action, c.action) << c.args[0] << " " << o.error;
    EXPECT_EQ(o.window, c.window) << c.args[0];
    EXPECT_EQ(o.fps, c.fps) << c.args[0];
  }
}

// XSCREENSAVER_WINDOW holds a good id here, so each error comes from the arguments alone, and its
// text must not bring up the variable or the root window.
TEST(OptionsTest, MistakesSayWhatIsWrongWithoutSpeakingOfTheRootWindow) {
  ::setenv("XSCREENSAVER_WINDOW", "0x1a00007", 1);
  // The text in `says` is only a part of the message. The number 4294967296 is 2 to the power of
  // 32, one more than the largest 32-bit window id.
  const struct {
    std::vector<std::string> args;
    const char* says;
  } cases[] = {
      {{"--bogus"}, "unknown option \"--bogus\""},
      {{"-s"}, "unknown option \"-s\""},
      {{"-window-id"}, "-window-id needs a window id"},
      {{"-window-id", "abc"}, "\"abc\" is not a window id"},
      {{"-window-id", "0"}, "\"0\" is not a window id"},
      {{"-window-id", " 12"}, "\" 12\" is not a window id"},
      {{"-window-id", "+12"}, "\"+12\" is not a window id"},
      {{"-window-id", "0x"}, "\"0x\" is not a window id"},
      {{"-window-id", "12x"}, "\"12x\" is not a window id"},
      {{"-window-id", "4294967296"}, "is not a window id"},
      {{"-delay"}, "-delay needs a number"},
      {{"-delay", "fast"}, "-delay needs a number"},
      {{"--fps", "extra"}, "unexpected argument \"extra\""},
      {{"--fps", "--record", "a.webp"}, "--record comes first"},
  };
  for (const auto& c : cases) {
    const Options o = ParseOptions(c.args);
    EXPECT_EQ(o.action, Action::Error) << c.args[0];
    EXPECT_NE(o.error.find(c.says), std::string::npos) << o.error;
    EXPECT_EQ(o.error.find("root"), std::string::npos) << o.error;
    EXPECT_EQ(o.error.find("XSCREENSAVER_WINDOW"), std::string::npos) << o.error;
    EXPECT_TRUE(o.usage);
  }
}

TEST(OptionsTest, RootWithoutTheDaemonsWindowIsTheRootWindow) {
  ::unsetenv("XSCREENSAVER_WINDOW");
  Options o = ParseOptions({"--root"});
  EXPECT_EQ(o.action, Action::Daemon) << o.error;
  // Window 0 stands for the root window here and comes without an error.
  EXPECT_EQ(o.window, 0u);
  ::setenv("XSCREENSAVER_WINDOW", "junk", 1);
  // A variable that is set but is no window id is a mistake that quotes the value; there is no
  // falling back to the root window.
  o = ParseOptions({"--root"});
  EXPECT_EQ(o.action, Action::Error);
  EXPECT_NE(o.error.find("\"junk\""), std::string::npos);
}

TEST(OptionsTest, SettingOptionsSetOneKeyEachInTheOrderGiven) {
  ::setenv("XSCREENSAVER_WINDOW", "0x1a00007", 1);
  // Overrides are texts, and a repeated key stays in the list: "--count 5 --count 99" gives two
  // entries, so applying them in order ends at 99. Switches become -1 or 0. A colour is packed
  // with red in the lowest byte: #00ff80 gives 128 * 65536 + 255 * 256 = 8453888, and the short
  // #F00 is read as #FF0000, which gives 255. In a message "\r\n" is one line break and so one
  // blank, while "\n\n" followed by a blank makes three.
  const struct {
    std::vector<std::string> args;
    Action action;
    std::vector<SettingOverride> settings;
  } cases[] = {
      {{"--message", "Hello world"}, Action::Window, {{"UserText", "Hello world"}}},
      {{"--message", ""}, Action::Window, {{"UserText", ""}}},  // the stars alone
      // Every blank as typed; a tab or a line break is one blank, as in the
      // settings dialog's one-line box, and the run stays as long.
      {{"--message", "Hello   there "}, Action::Window, {{"UserText", "Hello   there "}}},
      {{"--message", "a\t\tb\r\nc\n\n d"}, Action::Window, {{"UserText", "a  b c   d"}}},
      {{"-font", "DejaVu Serif", "--root"}, Action::Daemon, {{"UserFntNm", "DejaVu Serif"}}},
      {{"--bold", "--no-italic"}, Action::Window, {{"UserFntBd", "-1"}, {"UserFntIt", "0"}}},
      {{"--color", "#00ff80"}, Action::Window, {{"UserColor", "8453888"}}},  // 0x80FF00
      {{"--color", "#F00"}, Action::Window, {{"UserColor", "255"}}},
      {{"--shadow", "--no-shadow"}, Action::Window, {{"ShadEnabl", "-1"}, {"ShadEnabl", "0"}}},
      {{"--count", "5", "--count", "99"}, Action::Window, {{"NumPics", "5"}, {"NumPics", "99"}}},
      {{"--root", "--speed", "1", "-speed", "100"}, Action::Daemon,
       {{"Playspeed", "1"}, {"Playspeed", "100"}}},
      {{"--stars", "10", "--no-starfield", "--star-colors"}, Action::Window,
       {{"NumStars", "10"}, {"StarEnabl", "0"}, {"StarColor", "-1"}}},
      {{"--no-star-colors", "--starfield"}, Action::Window, {{"StarColor", "0"}, {"StarEnabl", "-1"}}},
  };
  for (const auto& c : cases) {
    const Options o = ParseOptions(c.args);
    EXPECT_EQ(o.action, c.action) << c.args[0] << " " << o.error;
    // The remainder keeps the index inside a row of a single argument, which would then print that
    // argument twice.
    EXPECT_EQ(o.settings, c.settings) << c.args[0] << " " << c.args[1 % c.args.size()];
  }
}

TEST(OptionsTest, SettingValuesThatTheSettingsDialogWouldRefuseAreRefused) {
  // Numbers are tried just outside their ranges: 4 and 100 for the count, 0 for the speed, 11 for
  // the stars. The -5 after --speed is taken as its value and not as another option, so the
  // message speaks of the range. Options that take a value have no --no- form.
  const struct {
    std::vector<std::string> args;
    const char* says;
  } cases[] = {
      {{"--count", "4"}, "from 5 to 99"},       {{"--count", "100"}, "from 5 to 99"},
      {{"--speed", "0"}, "from 1 to 100"},      {{"--speed", "fast"}, "\"fast\""},
      {{"--speed", "-5"}, "from 1 to 100"},     {{"--speed"}, "--speed needs a number"},
      {{"--stars", "11"}, "from 1 to 10"},      {{"--color", "red"}, "#RRGGBB"},
      {{"--color", "#12345"}, "#RRGGBB"},       {{"--color", "#GG0000"}, "#RRGGBB"},
      {{"--message"}, "--message needs"},       {{"--font", "two\nlines"}, "one line"},
      {{"--font", ""}, "one line"},             {{"--display"}, "needs an X display"},
      {{"--no-speed"}, "unknown option"},       {{"--no-message"}, "unknown option"},
  };
  for (const auto& c : cases) {
    const Options o = ParseOptions(c.args);
    EXPECT_EQ(o.action, Action::Error) << c.args[0];
    EXPECT_NE(o.error.find(c.says), std::string::npos) << o.error;
  }
}

TEST(OptionsTest, TheDisplayAndTheCommandThatAddsTheModeToTheDaemon) {
  Options o = ParseOptions({"--display", ":5", "--window"});
  EXPECT_EQ(o.action, Action::Window) << o.error;
  EXPECT_EQ(o.display, ":5");
  o = ParseOptions({"-display", "host:1.0", "-window-id", "9"});
  EXPECT_EQ(o.action, Action::Daemon) << o.error;
  EXPECT_EQ(o.display, "host:1.0");
  EXPECT_EQ(ParseOptions({"--add-to-xscreensaver"}).action, Action::AddToXScreenSaver);
  EXPECT_EQ(ParseOptions({"-add-to-xscreensaver"}).action, Action::AddToXScreenSaver);
  // The command has to stand alone: another option beside it is a mistake in either order.
  EXPECT_EQ(ParseOptions({"--add-to-xscreensaver", "--root"}).action, Action::Error);
  EXPECT_EQ(ParseOptions({"--root", "--add-to-xscreensaver"}).action, Action::Error);
}

TEST(OptionsTest, UsageNamesEveryOptionOnce) {
  const std::string usage = UsageText();
  // The blank that ends "--window " matters: without it "--window-id ID" alone would satisfy the
  // search.
  for (const char* option : {"/s", "/p ID", "/a", "/c", "--root", "--window-id ID", "--window ",
                             "--fps", "--delay N", "--record FILE", "--help", "--version",
                             "--display NAME", "--add-to-xscreensaver", "--message TEXT",
                             "--font NAME", "--bold", "--italic", "--color #RRGGBB", "--shadow",
                             "--count N", "--speed N", "--starfield", "--stars N", "--star-colors"})
    EXPECT_NE(usage.find(option), std::string::npos) << option;
  // Without arguments the settings dialog opens: no option is "the default".
  EXPECT_EQ(usage.find("default"), std::string::npos) << usage;
  // The number comes from the build's own macro, so a new version needs no change here.
  EXPECT_EQ(VersionText(), std::string("orbelune ") + ORBELUNE_VERSION + "\n");
}

TEST(HelpPlacesTest, BesideTheProgramFirstThenTheInstalledDataFolder) {
  const auto places = HelpFilePlaces("/opt/o/bin/");
  // Stops the test if the list is too short, as the indexes below would read past its end.
  ASSERT_GE(places.size(), 2u);
  EXPECT_EQ(places[0], "/opt/o/bin/orbelune.hlp");
  // The installed folder is derived from the program's: bin gives way to share/orbelune under the
  // same parent, so a tree moved as a whole still finds its help file. The folder fixed at build
  // time comes last.
  EXPECT_EQ(places[1], "/opt/o/share/orbelune/orbelune.hlp");
  EXPECT_EQ(places.back(), std::string(ORBELUNE_DATADIR) + "/orbelune.hlp");
}

}  // namespace
}  // namespace orbelune
