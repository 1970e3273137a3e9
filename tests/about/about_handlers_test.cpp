// The About box's handlers without any window: each row is a box opened from
// the settings dialog or on its own, the events a form hands over, and the
// calls the handlers make on the form in answer, in order.
#include "about/about_handlers.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "about/about_form.h"
#include "about/about_texts.h"
#include "process/program.h"

namespace orbelune {
namespace {

using Calls = std::vector<std::string>;

// Stands in for the real form by writing each call the handlers make as one line of text, so a
// whole exchange compares as a list, order included.
class RecordingAboutForm : public AboutForm {
 public:
  Calls calls;
  // Hands over the calls so far and leaves the list empty, so that what is recorded next can be
  // compared without them.
  Calls Take() { return std::exchange(calls, {}); }

  HWND Handle() const override { return 0; }
  HWND SetupDialog() const override { return 0; }
  void CentreOnScreen() override { calls.push_back("CentreOnScreen"); }
  void SetLabelText(int index, std::string_view text) override {
    calls.push_back("Label1(" + std::to_string(index) + ") " + std::string(text));
  }
  // The border alone tells the two looks apart here; the look's colours are not recorded.
  void SetLinkLook(const about_layout::LinkLook& look) override {
    calls.push_back(look.border ? "link highlighted" : "link normal");
  }
  void SetStatus(std::string_view text) override { calls.push_back("status: " + std::string(text)); }
  void Close() override { calls.push_back("Close"); }
};

const std::string kLinkHint =
    "status: If you have Net Access and a browser, click here to go to Tavlin System's Web site.";

struct Row {
  const char* what;
  bool fromSetup;
  std::function<void(AboutHandlers&)> events;
  Calls expected;
};

// Each row gets a new form and new handlers, so no highlight or status carries over from the row
// before.
TEST(AboutHandlersTest, EventsMakeTheseCallsInThisOrder) {
  const Row rows[] = {
      {"the load", true, [](AboutHandlers&) {},
       {"CentreOnScreen", "Label1(1) comments@tavlin.example", "Label1(3) www.tavlin.example",
        "Label1(2) " + std::string(kProductLine),
        "Label1(0) Tavlin System\nPO Box 0000\nExampleton  ZZ 00000", "link normal"}},
      {"the pointer onto the link and along it", true,
       [](AboutHandlers& h) {
         h.PointerOver(AboutSpot::Link);
         // The second move writes the hint again but leaves the look alone: three calls for two
         // events, not four.
         h.PointerOver(AboutSpot::Link);
       },
       {kLinkHint, "link highlighted", kLinkHint}},
      {"off the link onto the box, then onto another label", true,
       [](AboutHandlers& h) {
         h.PointerOver(AboutSpot::Link);
         h.PointerOver(AboutSpot::Background);
         // The look went back to normal on the background, so this move only empties the status
         // line.
         h.PointerOver(AboutSpot::OtherLabel);
       },
       {kLinkHint, "link highlighted", "status: About this program", "link normal", "status: "}},
      {"without the settings dialog the pointer tells nothing", false,
       [](AboutHandlers& h) {
         h.PointerOver(AboutSpot::Link);
         h.PointerOver(AboutSpot::Background);
       },
       {}},
      {"the link's focus highlights it once", true,
       [](AboutHandlers& h) {
         h.LinkFocus(true);
         // Only a change of look reaches the form: focus twice, then its loss, makes two calls.
         h.LinkFocus(true);
         h.LinkFocus(false);
       },
       {"link highlighted", "link normal"}},
      {"a click on a label that is not the link, then OK", true,
       [](AboutHandlers& h) {
         h.Label1Click(0);
         h.OkClick();
         h.Unload();
         // Four events give one Close in all: neither the click on label 0 nor the repeated Unload
         // may add a call.
         h.Unload();
       },
       {"Close"}},
  };
  const bool before = TheProgram().AboutFromSetup;
  for (const Row& row : rows) {
    // The flag is global to the program, so it is set before the handlers are built and loaded.
    TheProgram().AboutFromSetup = row.fromSetup;
    RecordingAboutForm form;
    AboutHandlers handlers(form);
    handlers.Load();
    // Every row loads the box, but only the first keeps those calls. It is picked out by its text,
    // so a change to that text must be made here too.
    if (std::string(row.what) != "the load") form.Take();
    row.events(handlers);
    EXPECT_EQ(form.calls, row.expected) << row.what;
  }
  // A failed EXPECT does not leave the test, so the old value comes back for later tests even
  // then.
  TheProgram().AboutFromSetup = before;
}

}  // namespace
}  // namespace orbelune
