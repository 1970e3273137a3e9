/*
 * Lets tests run setup code against a SetupForm that only remembers. Setters store their value
 * where there is state for it and then append a line through Record; the queries answer from the
 * same public members and leave no line. A test can therefore prepare the members, fire an event,
 * and compare both the resulting state and what Take returns.
 */
#pragma once
// A setup form without a window: it keeps what the handlers set (texts,
// checks, bar numbers, enabled controls, the focus) and records every call
// in a line of its own, so that a test compares the calls an event makes.
#include <cstdint>
#include <cstdio>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "setup/sample_painter.h"
#include "setup/setup_form.h"

namespace orbelune::test {

// Ignores all drawing and measures every text as 10 by 10, so it fits the 177 by 41 area; FontSize
// stays 24 whatever SetFontSize was given.
class NoSample : public SampleSurface {
 public:
  int Width() const override { return 177; }
  int Height() const override { return 41; }
  void SetFontName(const std::string&) override {}
  void SetFontBold(bool) override {}
  void SetFontItalic(bool) override {}
  void SetFontSize(float) override {}
  float FontSize() const override { return 24; }
  float TextWidth(const std::string&) const override { return 10; }
  float TextHeight(const std::string&) const override { return 10; }
  void SetForeColor(COLORREF) override {}
  void Print(float, float, const std::string&) override {}
};

class RecordingForm : public SetupForm {
 public:
  std::vector<std::string> calls;
  std::map<SetupControl, std::string> texts;
  std::map<SetupControl, bool> checks;
  // Both bars need an entry from the start, because BarNumber reads with at(), which throws for a
  // control that has none.
  std::map<SetupControl, int> bars{{SetupControl::VScroll1, 5}, {SetupControl::VScroll2, 5}};
  // Lists the exceptions: a control that is not in here counts as enabled.
  std::set<SetupControl> disabled;
  std::optional<SetupControl> focus;
  bool closed = false;
  bool mouseDown = false;

  // What a user's click on a check box does before the handlers hear of it.
  void Toggle(SetupControl box) { checks[box] = !checks[box]; }
  // Hands over the lines so far and leaves the log empty, so the next Take returns just the calls
  // made since.
  std::vector<std::string> Take() { return std::exchange(calls, {}); }

  void SetText(SetupControl c, const std::string& text) override {
    texts[c] = text;
    Record("SetText", c, text);
  }
  void SelectAllText(SetupControl box) override { Record("SelectAllText", box); }
  void SetBackColour(SetupControl box, std::uint32_t bgr) override {
    char hex[16];
    // Six digits in blue, green, red order: pure red, 0x0000FF, is logged as 0000FF.
    std::snprintf(hex, sizeof hex, "%06X", bgr);
    Record("SetBackColour", box, hex);
  }
  bool Checked(SetupControl box) const override {
    const auto found = checks.find(box);
    return found != checks.end() && found->second;
  }
  void SetChecked(SetupControl box, bool on) override {
    checks[box] = on;
    Record("SetChecked", box, on ? "1" : "0");
  }
  int BarNumber(SetupControl bar) const override { return bars.at(bar); }
  void SetBarNumber(SetupControl bar, int number) override {
    bars[bar] = number;
    Record("SetBarNumber", bar, std::to_string(number));
  }
  bool Enabled(SetupControl c) const override { return !disabled.count(c); }
  void SetEnabled(SetupControl c, bool on) override {
    if (on) disabled.erase(c); else disabled.insert(c);
    Record("SetEnabled", c, on ? "1" : "0");
  }
  void SetFocus(SetupControl c) override {
    // Calls no handler; a test that wants the effects of a focus change has to fire that event
    // itself.
    focus = c;
    Record("SetFocus", c);
  }
  std::optional<SetupControl> Focused() const override { return focus; }
  void ShowTextBoxes() override { Record("ShowTextBoxes"); }
  // The cast drops the fraction, so 1640.9 twips is logged as 1640.
  void MoveThumb(double leftTwips) override { Record("MoveThumb", std::to_string(int(leftTwips))); }
  void EndThumbDrag() override { Record("EndThumbDrag"); }
  void RefreshSample() override { Record("RefreshSample"); }
  SampleSurface& Sample() override { return sample_; }
  void CentreOnScreen() override { Record("CentreOnScreen"); }
  bool Showing() const override { return !closed; }
  void SetInputEnabled(bool on) override { Record("SetInputEnabled", on ? "1" : "0"); }
  void TakeKeyboard() override { Record("TakeKeyboard"); }
  void ShowAboutBox() override { Record("ShowAboutBox"); }
  void ScheduleRejection(int ms) override { Record("ScheduleRejection", std::to_string(ms)); }
  bool MouseButtonDown() const override { return mouseDown; }
  void Close() override {
    closed = true;
    Record("Close");
  }

 private:
  void Record(const char* call, const std::string& argument = {}) {
    calls.push_back(argument.empty() ? call : std::string(call) + " " + argument);
  }
  void Record(const char* call, SetupControl c, const std::string& argument = {}) {
    std::string line = std::string(call) + " " + std::string(NameOf(c));
    // An empty argument adds no trailing blank, so SetText with an empty text leaves just the call
    // and the control's name.
    if (!argument.empty()) line += " " + argument;
    calls.push_back(line);
  }
  NoSample sample_;
};

}  // namespace orbelune::test
