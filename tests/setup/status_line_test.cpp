/*
 * Checks the help sentences of the setup dialog's status line. StatusLineText takes a control and
 * the event that reached it, focus or mouse move, and yields either a sentence or nothing. The
 * tests pin the wording, the controls that yield nothing, and one result of the separate lookup
 * TagOf.
 */
#include "setup/status_line.h"

#include <gtest/gtest.h>

namespace orbelune {
namespace {

using C = SetupControl;
using E = StatusEvent;

TEST(StatusLineTest, EveryControlOfTheTable) {
  const struct {
    C control;
    E event;
    const char* text;
  } rows[] = {
      {C::Picture1, E::MouseMove, "Preview of how your text will appear in the screensaver"},
      {C::Label2_0, E::MouseMove, "Number of images (your message) to display"},
      {C::Label2_1, E::MouseMove, "Text to display (fly) in screensaver."},
      {C::Label2_2, E::MouseMove, "Number of stars for each image displayed."},
      {C::Text1, E::Focus, "Number of images (your message) to display"},
      {C::Text1, E::MouseMove, "Number of images (your message) to display"},
      {C::Text3, E::Focus, "Text to display (fly) in screensaver."},
      {C::Text3, E::MouseMove, "Text to display (fly) in screensaver."},
      {C::Text4, E::Focus, "Number of stars for each image displayed."},
      {C::ChkShad, E::Focus, "Turns shadowing on/off"},
      {C::CmdFont, E::MouseMove, "Selects font name and style for text"},
      {C::CmdColor, E::Focus, "Selects color for text"},
      {C::ChkStarfield, E::MouseMove,
       "Check to display message in a starfield.  Otherwise, message appears alone."},
      {C::ChkStarColor, E::Focus, "Add color and intensity settings to starfield generator."},
      {C::CommandOk, E::MouseMove, "Save settings and exit screensaver setup"},
      {C::CommandCancel, E::Focus, "Exit screensaver setup (don't save settings)."},
      {C::CommandPreview, E::MouseMove, "Test screensaver"},
      {C::CommandAbout, E::Focus, "About this program"},
  };
  for (const auto& r : rows) {
    const auto text = StatusLineText(r.control, r.event);
    // The result is tested before it is dereferenced, since a control may yield no sentence. A
    // missing sentence ends the test at that row, while a wrong wording fails its row and lets the
    // later ones run.
    ASSERT_TRUE(text) << r.text;
    EXPECT_EQ(*text, r.text);
  }
}

TEST(StatusLineTest, SliderSpeedBoxAndScrollBarsLeaveTheLineAlone) {
  for (C c : {C::Command2, C::Label3, C::Text2, C::VScroll1, C::VScroll2})
    for (E e : {E::Focus, E::MouseMove}) EXPECT_FALSE(StatusLineText(c, e));
}

// The tag differs from the sentence that the table above expects for the same control, so it is
// not shown as it stands.
TEST(StatusLineTest, TheMessageBoxOwnTagIsAMarker) { EXPECT_EQ(TagOf(C::Text3), "Name"); }

}  // namespace
}  // namespace orbelune
