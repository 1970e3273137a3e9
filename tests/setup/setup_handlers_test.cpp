// The settings dialog's handlers without any window: each row is a dialog
// loaded from some settings, the events a form hands over, and the calls the
// handlers make on the form in answer, in order. The same rows run against
// the Linux and the Windows build.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "process/program.h"
#include "settings/settings.h"
#include "settings/settings_file.h"
#include "setup/recording_setup_form.h"
#include "setup/setup_handlers.h"
#include "support/test_support.h"

namespace orbelune::test {
namespace {

using C = SetupControl;
using Calls = std::vector<std::string>;

// A settings dialog already loaded and activated, with a recorder in place of the form. `handlers`
// is built from `form` and `settings`, so it must stay declared after both.
struct Dialog {
  Settings settings;
  RecordingForm form;
  SetupHandlers handlers{form, settings};

  // Applies `stored` after the defaults and before `Load`, so a row names only the settings it
  // changes. An empty `stored` keeps every default. The final `Take` drops the calls of `Load` and
  // `Activate`, so a row's list starts with its own events.
  explicit Dialog(const std::function<void(Settings&)>& stored = {}) {
    LoadSettings(settings, "");  // every key's default
    if (stored) stored(settings);
    handlers.Load();
    handlers.Activate();
    form.Take();
  }
  // The focus moves as a user's Tab or click moves it.
  void Focus(C to) {
    const auto from = form.focus;
    // The form already reports the new focus when `FocusMoved` runs, and `from` has to be read
    // before it is overwritten.
    form.focus = to;
    handlers.FocusMoved(from, to);
  }
  // Puts the text in the form first and then reports the change, as a real box does. It does not
  // move the focus, so a row that needs the box entered calls `Focus` before it.
  void Type(C box, const std::string& text) {
    form.texts[box] = text;
    handlers.TextChanged(box, text);
  }
};

TEST(SetupHandlersTest, LoadSetsEveryControlFromTheSettingsAndRewritesFlagsAsMinusOne) {
  Settings s;
  LoadSettings(s, "");  // every key's default
  // Any nonzero flag counts as set: 5 here and 3 in `StarColor` both come back as -1, while the 0
  // in `StarEnabl` stays 0.
  s.ShadEnabl = 5;
  s.StarEnabl = 0;
  s.StarColor = 3;
  s.NumPics = 42;
  s.NumStars = 7;
  s.Playspeed = 70;
  RecordingForm form;
  SetupHandlers handlers(form, s);
  handlers.Load();
  // The form is fresh here, so setting a bar or a check box shows up in the list. The rows below
  // that call `Load` a second time lack those calls for values the controls already hold, such as
  // 5 stars.
  EXPECT_EQ(form.Take(), (Calls{"CentreOnScreen", "SetText Text2 70", "MoveThumb 1640",
                                "SetText Text1 42", "SetBarNumber VScroll1 42", "SetText Text1 42",
                                "SetText Text4 7", "SetBarNumber VScroll2 7", "SetText Text4 7",
                                "SetChecked chkShad 1", "RefreshSample",
                                "SetEnabled ChkStarColor 0", "SetEnabled Text4 0",
                                "SetEnabled VScroll2 0", "SetEnabled Label2_2 0",
                                "SetChecked ChkStarColor 1", "SetText Text3 John Doe",
                                "RefreshSample"}));
  EXPECT_EQ(s.ShadEnabl, -1);
  EXPECT_EQ(s.StarEnabl, 0);
  EXPECT_EQ(s.StarColor, -1);
}

// Repeats a whole string, because a UTF-8 character can take several bytes and the fill
// constructor of `std::string` repeats a single `char`. A count of 0 gives an empty string.
std::string Times(int n, const std::string& character) {
  std::string text;
  for (int i = 0; i < n; ++i) text += character;
  return text;
}

// One case of the table. `calls` must match everything recorded since the last `Take`, so `events`
// may call `Take` itself to hide its preparation. `stored` and `check` may be empty.
struct Row {
  const char* name;
  std::function<void(Settings&)> stored;
  std::function<void(Dialog&)> events;
  Calls calls;
  std::function<void(const Dialog&)> check = {};
};

const Row kRows[] = {
    {"a hand-edited number outside the range leaves the bar alone",
     [](Settings& s) { s.NumPics = 150; }, [](Dialog& d) { d.handlers.Load(); },
     {"CentreOnScreen", "SetText Text2 70", "MoveThumb 1640", "SetText Text1 150",
      "SetText Text4 5", "SetEnabled ChkStarColor 1", "SetEnabled Text4 1",
      "SetEnabled VScroll2 1", "SetEnabled Label2_2 1", "SetText Text3 John Doe",
      "RefreshSample"}},
    {"a stored speed of 0 shows 50 and leaves the thumb", [](Settings& s) { s.Playspeed = 0; },
     [](Dialog& d) {
       d.form.Take();
       // The 50 is for display only: the check below expects `Playspeed` to be 0 still, and no
       // `MoveThumb` is in the list.
       d.handlers.Load();
     },
     {"CentreOnScreen", "SetText Text2 50", "SetText Text1 15", "SetText Text4 5",
      "SetEnabled ChkStarColor 1", "SetEnabled Text4 1", "SetEnabled VScroll2 1",
      "SetEnabled Label2_2 1", "SetText Text3 John Doe", "RefreshSample"},
     [](const Dialog& d) { EXPECT_EQ(d.settings.Playspeed, 0); }},
    {"activation shows the boxes and focuses the message once", {},
     [](Dialog& d) { d.handlers.Activate(); }, {"ShowTextBoxes"}},
    {"a number box is light cyan with the focus and white after", {},
     [](Dialog& d) {
       d.Focus(C::Text1);
       // The bar shares the colouring of its number box. Leaving Text1 turns it white, entering
       // VScroll1 turns it cyan again, and leaving the bar turns it white once more, hence two
       // pairs of colours for Text1.
       d.Focus(C::VScroll1);
       d.Focus(C::Text4);
     },
     {"SelectAllText Text1", "SetBackColour Text1 FFFFC0",
      "SetText Label4 Number of images (your message) to display", "SetBackColour Text1 FFFFFF",
      "SetBackColour Text1 FFFFC0", "SetBackColour Text1 FFFFFF", "SelectAllText Text4",
      "SetBackColour Text4 FFFFC0", "SetText Label4 Number of stars for each image displayed."}},
    {"leaving a box accepts a number rounded halves to even", {},
     [](Dialog& d) {
       d.Focus(C::Text1);
       // 12.5 lies halfway between 12 and 13 and goes to the even 12. The list shows the order
       // too: colour and hint come first, then the accepted number reaches the bar and the box.
       d.Type(C::Text1, "12.5");
       d.form.Take();
       d.Focus(C::ChkShad);
     },
     {"SetBackColour Text1 FFFFFF", "SetText Label4 Turns shadowing on/off",
      "SetBarNumber VScroll1 12", "SetText Text1 12"},
     [](const Dialog& d) { EXPECT_EQ(d.settings.NumPics, 12); }},
    {"leaving a box with a rejected text waits for its message and OK does nothing", {},
     [](Dialog& d) {
       d.Focus(C::Text4);
       d.Type(C::Text4, "11");
       d.Focus(C::CommandOk);
       // Drops what leaving the box recorded, so the empty list below proves that the click on OK
       // neither saves 11 nor closes while the rejection waits.
       d.form.Take();
       d.handlers.Click(C::CommandOk);
     },
     {}, [](const Dialog& d) { EXPECT_EQ(d.settings.NumStars, 5); }},
    {"a box left for Cancel is not checked", {},
     [](Dialog& d) {
       d.Focus(C::Text1);
       d.Type(C::Text1, "abc");
       d.form.Take();
       // With any other target "abc" would be checked and rejected. Going to Cancel records only
       // the colour and the hint, with no `ScheduleRejection`.
       d.Focus(C::CommandCancel);
     },
     {"SetBackColour Text1 FFFFFF", "SetText Label4 Exit screensaver setup (don't save settings)."}},
    {"the focus back from the About box is no move: the line keeps the box's last hint", {},
     [](Dialog& d) {
       d.Focus(C::CommandAbout);
       d.form.Take();
       d.handlers.Click(C::CommandAbout);
       // `nullopt` means the focus comes from outside the dialog. Returning to the control that
       // had it last must not write a hint, so the only Label4 call comes from the move to ChkShad
       // below.
       d.handlers.FocusMoved(std::nullopt, C::CommandAbout);
       // Coming in from outside onto another control is a move.
       d.handlers.FocusMoved(std::nullopt, C::ChkShad);
     },
     {"ShowAboutBox", "TakeKeyboard", "SetFocus Command1_3", "SetText Label4 Turns shadowing on/off"}},
    {"the message box takes 127 characters, however many bytes each takes", {},
     [](Dialog& d) {
       d.Type(C::Text3, Times(127, "\xD0\xB4"));  // Cyrillic, two bytes each
       d.Type(C::Text3, "abc" + Times(40, "\xF0\x9F\x98\x80"));
       // This is 126 + 1 + 1 = 128 characters, so the "z" is cut and the box is rewritten before
       // the sample is refreshed. What stays is 126 * 2 + 3 = 255 bytes; a limit of 127 bytes
       // would already have cut the first text, which has 254.
       d.Type(C::Text3, Times(126, "\xD0\xB4") + "\xE2\x82\xAC" + "z");
     },
     {"RefreshSample", "RefreshSample",
      "SetText Text3 " + Times(126, "\xD0\xB4") + "\xE2\x82\xAC", "RefreshSample"},
     [](const Dialog& d) {
       EXPECT_EQ(d.settings.UserText, Times(126, "\xD0\xB4") + "\xE2\x82\xAC");
     }},
    {"a scroll bar writes its setting and its box", {},
     [](Dialog& d) { d.handlers.BarChanged(C::VScroll2, 7); }, {"SetText Text4 7"},
     [](const Dialog& d) { EXPECT_EQ(d.settings.NumStars, 7); }},
    {"the starfield box enables the star ratio", {},
     [](Dialog& d) {
       // The check mark flips before the handler hears of the click, so `Click` finds the new
       // state on the form. `Toggle` itself adds nothing to the recorded calls.
       d.form.Toggle(C::ChkStarfield);
       d.handlers.Click(C::ChkStarfield);
     },
     {"SetEnabled ChkStarColor 0", "SetEnabled Text4 0", "SetEnabled VScroll2 0",
      "SetEnabled Label2_2 0"},
     [](const Dialog& d) { EXPECT_EQ(d.settings.StarEnabl, 0); }},
    {"two clicks on Shadowed set it and clear it again", {},
     [](Dialog& d) {
       for (int i = 0; i < 2; ++i) {
         d.form.Toggle(C::ChkShad);
         d.handlers.Click(C::ChkShad);
       }
     },
     {"RefreshSample", "RefreshSample"},
     [](const Dialog& d) { EXPECT_EQ(d.settings.ShadEnabl, 0); }},
    {"the sample and enabled labels name themselves under the pointer", {},
     [](Dialog& d) {
       d.handlers.PointerOver(C::Picture1);
       // A disabled label gives no hint, and neither does the bar below, so three pointer moves
       // leave a single call.
       d.form.disabled.insert(C::Label2_2);
       d.handlers.PointerOver(C::Label2_2);
       d.handlers.PointerOver(C::VScroll1);
     },
     {"SetText Label4 Preview of how your text will appear in the screensaver"}},
    {"a press at the left edge of the track gives speed 1", {},
     [](Dialog& d) { d.handlers.TrackPressed(0); },
     {"SetFocus Command2", "MoveThumb 235", "SetText Text2 1"},
     [](const Dialog& d) { EXPECT_EQ(d.settings.Playspeed, 1); }},
    {"a drag past the right end stops at 94", {},
     [](Dialog& d) { d.handlers.ThumbDraggedOver(2500, 300); },
     {"SetFocus Command2", "EndThumbDrag", "MoveThumb 2220", "SetText Text2 94"}},
    {"digit 7 on the thumb gives 70, a letter nothing", {},
     [](Dialog& d) {
       // The result tells whether the key was used. The thumb goes to 1705 for 70 here, while
       // `Load` puts it at 1640 for the same speed, so the two positions are not interchangeable.
       // This one and the 1285 for a typed 50 both fit 235 + 21 * speed.
       EXPECT_TRUE(d.handlers.ThumbKey('7'));
       EXPECT_FALSE(d.handlers.ThumbKey('Q'));
     },
     {"SetFocus Command2", "MoveThumb 1705", "SetText Text2 70"}},
    {"a typed speed moves the thumb when the box is left", {},
     [](Dialog& d) {
       d.Focus(C::Text2);
       d.Type(C::Text2, "50.4");
       d.form.Take();
       // Text1 gets its full entry treatment first. Only then is the typed 50.4 accepted as 50,
       // which moves the thumb and sends the focus on to Command2.
       d.Focus(C::Text1);
     },
     {"SetBackColour Text2 FFFFFF", "SelectAllText Text1", "SetBackColour Text1 FFFFC0",
      "SetText Label4 Number of images (your message) to display", "SetFocus Command2",
      "MoveThumb 1285", "SetText Text2 50"}},
    {"W, D and Alt+W move the focus outside the text boxes only", {},
     [](Dialog& d) {
       EXPECT_FALSE(d.handlers.DialogKey('W', false)) << "typed into the message";
       d.form.focus = C::ChkShad;
       EXPECT_TRUE(d.handlers.DialogKey('W', false));
       // The W above has just sent the focus to Text2, where a plain D could count as typing, so
       // the focus is put back outside the boxes.
       d.form.focus = C::ChkShad;
       EXPECT_TRUE(d.handlers.DialogKey('D', false));
       // With Alt the same letter leads to Command2, where the plain W led to Text2.
       EXPECT_TRUE(d.handlers.DialogKey('W', true));
       EXPECT_FALSE(d.handlers.DialogKey('Q', true));
     },
     {"SetFocus Text2", "SetFocus Text1", "SetFocus Command2"}},
    {"the close box closes and forgets a waiting check", {},
     [](Dialog& d) {
       d.Focus(C::Text1);
       d.Type(C::Text1, "abc");
       d.form.Take();
       // The focus is still in Text1 with its bad text. `Close` must be the only call, with no
       // rejection scheduled for a dialog that is going away.
       d.handlers.CloseBox();
     },
     {"Close"}},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of `Row`.
// Without it a failing row would be printed as raw bytes.
void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

// "a press at the left edge" -> "APressAtTheLeftEdge"
std::string RowTestName(const ::testing::TestParamInfo<Row>& row) {
  std::string name;
  bool start = true;
  for (const char* c = row.param.name; *c; ++c) {
    // GoogleTest wants unique names without spaces or punctuation, so titles must differ in more
    // than those. The cast is needed because `isalnum` is undefined for negative `char` values.
    if (std::isalnum(static_cast<unsigned char>(*c))) {
      name += start ? static_cast<char>(std::toupper(*c)) : *c;
      start = false;
    } else {
      start = true;
    }
  }
  return name;
}

class SetupHandlersRows : public ::testing::TestWithParam<Row> {};

// Each row gets a fresh `Dialog`, so no state passes between rows. The comparison is an `EXPECT`,
// so the settings are still checked when the calls differ.
TEST_P(SetupHandlersRows, CallTheFormInOrder) {
  const Row& row = GetParam();
  Dialog dialog(row.stored);
  row.events(dialog);
  EXPECT_EQ(dialog.form.Take(), row.calls) << row.name;
  // Calling an empty `std::function` would throw, and rows without a check leave it empty.
  if (row.check) row.check(dialog);
}

INSTANTIATE_TEST_SUITE_P(Events, SetupHandlersRows, ::testing::ValuesIn(kRows), RowTestName);

TEST(SetupHandlersTest, ARejectionWaitsForTheMouseAndIsScheduledOnce) {
  Dialog d;
  d.Focus(C::Text1);
  d.Type(C::Text1, "3");
  d.form.Take();
  d.Focus(C::Text4);
  d.Type(C::Text4, "0");
  d.Focus(C::ChkShad);  // a second rejected box while the first waits
  const Calls calls = d.form.Take();
  // Both boxes hold rejected text by now, but only the first may schedule, or the user would get
  // two messages.
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "ScheduleRejection 0"), 1);
  // While a mouse button is down, `ShowRejection` shows nothing and only schedules itself again,
  // this time with 20 in place of 0.
  d.form.mouseDown = true;
  d.handlers.ShowRejection();
  EXPECT_EQ(d.form.Take(), (Calls{"ScheduleRejection 20"}));
}

TEST(SetupHandlersTest, OkSavesTheSettingsAndCloses) {
  TempDir dir;
  // `Click` takes no path, so the target of the save has to be set before OK is clicked.
  TheProgram().SettingsPath = dir.file("orbelune.ini");
  Dialog d([](Settings& s) { s.UserText = "Saved"; });
  d.handlers.Click(C::CommandOk);
  EXPECT_EQ(d.form.Take(), (Calls{"Close"}));
  // A second `Settings` read back from the file proves that the text reached the disk, which
  // looking at `d.settings` could not.
  Settings read;
  LoadSettings(read, dir.file("orbelune.ini"));
  EXPECT_EQ(read.UserText, "Saved");
}

}  // namespace
}  // namespace orbelune::test
