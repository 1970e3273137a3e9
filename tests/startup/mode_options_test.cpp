/*
 * Checks the option text made from a set of settings. Each case changes a fresh copy of the
 * defaults, so nothing carries over from row to row, and compares the whole text, so that an
 * option too many fails just as a missing one does. A value the dialog could not show, such as a
 * speed of 500, gives no option at all.
 */
#include "startup/mode_options.h"

#include <gtest/gtest.h>

#include "settings/settings_file.h"

namespace orbelune {
namespace {

// The options name what differs from the daemon dialog's defaults, and only
// what that dialog can show.
TEST(ModeOptionsTest, NameTheSettingsThatDifferFromTheDialogsDefaults) {
  // Each option brings its own leading blank, so the text is quite empty when nothing differs.
  const struct {
    const char* what;
    void (*change)(Settings&);
    const char* options;
  } cases[] = {
      {"the defaults", [](Settings&) {}, ""},
      {"no stars", [](Settings& s) { s.StarEnabl = 0; }, " --no-starfield"},
      {"a speed and a count", [](Settings& s) { s.Playspeed = 40; s.NumPics = 99; },
       " --speed 40 --count 99"},
      {"stars per copy", [](Settings& s) { s.NumStars = 1; }, " --stars 1"},
      {"bold and italic as words", [](Settings& s) { s.UserFntBd = "True"; s.UserFntIt = "-1"; },
       " --bold --italic"},
      {"shadow and coloured stars, any non-zero",
       [](Settings& s) { s.ShadEnabl = 1; s.StarColor = -1; }, " --shadow --star-colors"},
      {"a hand-edited speed out of the dialog's range", [](Settings& s) { s.Playspeed = 500; }, ""},
      {"a count below it", [](Settings& s) { s.NumPics = 1; }, ""},
      {"a style that is no boolean", [](Settings& s) { s.UserFntBd = "maybe"; }, ""},
      {"texts are left to the settings file",
       [](Settings& s) { s.UserText = "Hello  \tthere"; s.UserFntNm = "DejaVu Serif"; s.UserColor = "255"; },
       ""},
  };
  for (const auto& c : cases) {
    Settings settings = DefaultSettings();
    c.change(settings);
    EXPECT_EQ(ModeOptions(settings), c.options) << c.what;
  }
}

}  // namespace
}  // namespace orbelune
