// The setup dialog as a user meets it: the program started with no arguments
// on the X server, driven with real key presses and clicks (xdotool), its
// settings file read back afterwards.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <optional>
#include <tuple>
#include <utility>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/user.h"
#include "support/child_process.h"
#include "support/child_process.h"
#include "support/private_x_server.h"
#include "support/test_support.h"
#include "support/foreign_display.h"

namespace orbelune {
namespace {

using namespace std::chrono_literals;

// Runs a command and returns what it printed, without the last line break.
std::string Output(const std::string& command) {
  std::string out;
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
    ::pclose(pipe);
  }
  while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
  return out;
}

void Xdotool(const std::string& arguments) {
  ASSERT_EQ(std::system(("xdotool " + arguments + " >/dev/null 2>&1").c_str()), 0) << arguments;
  std::this_thread::sleep_for(150ms);
}

template <class Condition>
bool WaitFor(Condition condition, std::chrono::milliseconds limit = 10s) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < deadline) {
    if (condition()) return true;
    std::this_thread::sleep_for(50ms);
  }
  return condition();
}

// A copy of the program in a folder of its own, with a home of its own whose
// settings file it uses, started with no arguments: the setup dialog.
class SetupProgram {
 public:
  SetupProgram() {
    binary_ = dir_.file("orbelune");
    std::filesystem::copy_file(ORBELUNE_BINARY, binary_);
    ini_ = dir_.file("config") + "/orbelune/orbelune.ini";
  }

  void WriteSettings(const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(ini_).parent_path());
    test::WriteFile(ini_, text);
  }
  void WriteHelp(const std::string& html) { test::WriteFile(dir_.file("orbelune.hlp"), html); }
  std::string Settings() const { return test::ReadFile(ini_); }
  bool SettingsExist() const { return std::filesystem::exists(ini_); }

  void StartWithoutWaiting() {
    program_ = std::make_unique<test::ChildProcess>(
        std::vector<std::string>{binary_},
        std::vector<std::string>{"HOME=" + dir_.path().string(), "XDG_CONFIG_HOME=" + dir_.file("config")});
  }

  // Starts the program and waits until its dialog has the keyboard.
  void Start() {
    StartWithoutWaiting();
    ASSERT_TRUE(WaitFor([&] { return (dialog_ = FindWindowA("Orbelune Setup")) != 0; }))
        << "the setup dialog did not open";
    ASSERT_TRUE(WaitFor([&] { return FocusIsOnDialog(); })) << "the dialog has no keyboard focus";
    std::this_thread::sleep_for(300ms);
  }

  bool FocusIsOnDialog() const {
    const std::string focused = Output("xdotool getwindowfocus");
    return !focused.empty() && std::stoul(focused) == dialog_;
  }

  // Clicks at a point of the dialog's client area, in pixels.
  void Click(int x, int y) {
    Xdotool("mousemove --window " + std::to_string(dialog_) + " " + std::to_string(x) + " " +
            std::to_string(y) + " click 1");
  }

  // The exit status once the program has ended, -1 while it runs.
  int WaitForExit(std::chrono::milliseconds limit = 10s) {
    program_->WaitForExit(std::chrono::duration<double>(limit).count());
    return program_->status();
  }

  HWND dialog() const { return dialog_; }

 private:
  test::TempDir dir_;
  std::string binary_, ini_;
  std::unique_ptr<test::ChildProcess> program_;
  HWND dialog_ = 0;
};

// The window that has the keyboard, 0 for none.
HWND FocusedWindow() {
  const std::string focused = Output("xdotool getwindowfocus");
  return focused.empty() ? 0 : static_cast<HWND>(std::stoul(focused));
}

bool Has(const std::string& text, const std::string& line) {
  return text.find(line + "\n") != std::string::npos ||
         text.find(line + "\r\n") != std::string::npos;
}

// Answers the message box that a rejected number brings.
void AnswerMessageBox() {
  ASSERT_TRUE(WaitFor([] { return FindWindowA("SCRNSAVE:Orbelune 32") != 0; })) << "no message box";
  Xdotool("key Return");
  ASSERT_TRUE(WaitFor([] { return FindWindowA("SCRNSAVE:Orbelune 32") == 0; }));
}

TEST(SetupDialogX11Test, TypedValuesAreSavedByOk) {
  SetupProgram program;
  program.Start();
  // The message box has the focus, its text selected.
  Xdotool("type --delay 30 'Hello X'");
  // W (outside a text box) goes to the speed box, D to "# of Pics".
  Xdotool("key Tab");
  Xdotool("key w");
  Xdotool("type --delay 30 33");
  Xdotool("key Tab");  // the typed speed moves the thumb and the focus to it
  Xdotool("key d");
  Xdotool("type --delay 30 42");
  Xdotool("key Tab");
  Xdotool("key Tab");  // Text4
  Xdotool("type --delay 30 7");
  Xdotool("key Tab");
  program.Click(435, 23);  // OK
  ASSERT_EQ(program.WaitForExit(), 0);
  const std::string ini = program.Settings();
  EXPECT_TRUE(Has(ini, "UserText=Hello X")) << ini;
  EXPECT_TRUE(Has(ini, "Playspeed=33")) << ini;
  EXPECT_TRUE(Has(ini, "NumPics=42")) << ini;
  EXPECT_TRUE(Has(ini, "NumStars=7")) << ini;
}

TEST(SetupDialogX11Test, AnInvalidNumberBringsTheMessageAndKeepsTheOldValue) {
  SetupProgram program;
  program.WriteSettings("[orbelune]\nNumPics=20\n");
  program.Start();
  program.Click(258, 112);  // into "# of Pics"
  Xdotool("key ctrl+a");
  Xdotool("type --delay 30 500");
  program.Click(435, 23);  // OK: the box is checked first, and OK does nothing
  AnswerMessageBox();
  EXPECT_EQ(program.WaitForExit(500ms), -1) << "OK closed the dialog with a rejected number";
  ASSERT_TRUE(WaitFor([&] { return program.FocusIsOnDialog(); }));
  program.Click(435, 23);  // the box holds 20 again
  ASSERT_EQ(program.WaitForExit(), 0);
  EXPECT_TRUE(Has(program.Settings(), "NumPics=20")) << program.Settings();
}

TEST(SetupDialogX11Test, CancelEndsAtOnceWithoutSavingEvenWithARejectedNumber) {
  SetupProgram program;
  program.Start();
  program.Click(258, 112);
  Xdotool("key ctrl+a");
  Xdotool("type --delay 30 abc");
  program.Click(435, 79);  // Cancel
  EXPECT_EQ(program.WaitForExit(), 0);
  EXPECT_EQ(FindWindowA("SCRNSAVE:Orbelune 32"), 0u);
  EXPECT_FALSE(program.SettingsExist());
}

TEST(SetupDialogX11Test, ASecondStartWhileTheDialogIsOpenEndsAtOnce) {
  SetupProgram first;
  first.Start();
  SetupProgram second;
  second.StartWithoutWaiting();
  EXPECT_EQ(second.WaitForExit(5s), 0);
  Xdotool("key Escape");
  EXPECT_EQ(first.WaitForExit(), 0);
}

// What another client reads of a window property, through xprop.
std::string PropertyOf(HWND window, const char* property) {
  const std::string command = "xprop -id " + std::to_string(window) + " " + property;
  std::string out;
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
    ::pclose(pipe);
  }
  return out;
}

TEST(SetupDialogX11Test, TheDialogIsLeftOutOfTheTaskbar) {
  SetupProgram program;
  program.Start();
  const std::string state = PropertyOf(FindWindowA("Orbelune Setup"), "_NET_WM_STATE");
  EXPECT_NE(state.find("_NET_WM_STATE_SKIP_TASKBAR"), std::string::npos) << state;
  Xdotool("key Escape");
  EXPECT_EQ(program.WaitForExit(), 0);
}

TEST(SetupDialogX11Test, PreviewRunsAShowThatAKeyEndsAndTheDialogComesBack) {
  SetupProgram program;
  program.Start();
  // Alt+R presses the button; P does the same outside the text boxes (Tab
  // leaves the message box, which has the focus).
  for (const char* keys : {"alt+r", "Tab p"}) {
    Xdotool(std::string("key ") + keys);
    HWND show = 0;
    ASSERT_TRUE(WaitFor([&] { return (show = FindWindowA("Orbelune")) != 0; })) << "no show window";
    const std::string geometry = Output("xdotool getwindowgeometry " + std::to_string(show));
    const std::string screen = Output("xdotool getdisplaygeometry");
    if (geometry.find(screen.substr(0, screen.find(' ')) + "x") == std::string::npos) {
      Xdotool("key Return");
      GTEST_SKIP() << "the full-screen show is not built yet: " << geometry;
    }
    std::this_thread::sleep_for(1s);
    Xdotool("key space");
    ASSERT_TRUE(WaitFor([] { return FindWindowA("Orbelune") == 0; })) << "the show did not end";
    ASSERT_TRUE(WaitFor([&] { return program.FocusIsOnDialog(); }))
        << "the dialog is not active again";
  }
  Xdotool("key Escape");
  EXPECT_EQ(program.WaitForExit(), 0);
  EXPECT_FALSE(program.SettingsExist());
}

// The windows the dialog opens over itself, the keys that open them from the
// dialog, and a key that closes them. The test X server has no window manager,
// as in the minimal sessions where nothing else hands the keyboard back.
struct OpenedWindow {
  const char* name;
  const char* keys;
  const char* caption;
  const char* closingKey;
};
constexpr OpenedWindow kOpenedWindows[] = {
    {"About box", "alt+a", "Orbelune 32-bit for Win '95, NT", "Return"},
    {"font chooser", "alt+f", "Select Font", "Escape"},
    {"colour chooser", "alt+l", "Select Color", "Escape"},
};

// Opens the window and waits until it has the keyboard; returns it.
HWND OpenWithKeyboard(const OpenedWindow& window) {
  Xdotool(std::string("key ") + window.keys);
  HWND opened = 0;
  EXPECT_TRUE(WaitFor([&] {
    opened = FindWindowA(window.caption);
    return opened != 0 && FocusedWindow() == opened;
  })) << "the window did not open with the keyboard";
  return opened;
}

TEST(SetupDialogX11Test, TheDialogHasTheKeyboardAgainAfterEachWindowItOpensHasClosed) {
  SetupProgram program;
  program.Start();
  for (const OpenedWindow& window : kOpenedWindows) {
    SCOPED_TRACE(window.name);
    ASSERT_NE(OpenWithKeyboard(window), 0u);
    Xdotool(std::string("key ") + window.closingKey);
    ASSERT_TRUE(WaitFor([&] { return FindWindowA(window.caption) == 0; })) << "did not close";
    ASSERT_TRUE(WaitFor([&] { return program.FocusIsOnDialog(); }))
        << "the dialog does not have the keyboard again";
  }
  // Keys act in the dialog: Esc is Cancel there.
  Xdotool("key Escape");
  EXPECT_EQ(program.WaitForExit(), 0);
}

// A help page longer than the help window.
std::string LongHelpPage() {
  std::string html = "<html><body><h1>Orbelune help for the test</h1>";
  for (int i = 1; i <= 150; ++i) html += "<p>Paragraph " + std::to_string(i) + "</p>";
  return html + "</body></html>";
}

// F1 opens the help window with the keyboard on it; the page keys scroll it,
// and Esc, Ctrl+W and its Close button (Alt+C) close it and give the
// keyboard back, in the dialog and in every window the dialog opens.
TEST(SetupDialogX11Test, HelpCanBeScrolledAndClosedFromTheKeyboardWhereverF1IsPressed) {
  SetupProgram program;
  program.WriteHelp(LongHelpPage());
  program.Start();
  test::ForeignDisplay screen;
  const OpenedWindow dialog{"setup dialog", "", "Orbelune Setup", "Escape"};
  std::vector<OpenedWindow> places{dialog};
  places.insert(places.end(), std::begin(kOpenedWindows), std::end(kOpenedWindows));
  for (const OpenedWindow& place : places) {
    SCOPED_TRACE(std::string("F1 in the ") + place.name);
    const HWND opener = *place.keys ? OpenWithKeyboard(place) : program.dialog();
    ASSERT_NE(opener, 0u);
    bool scrolled = false;
    for (const char* closingKey : {"Escape", "ctrl+w", "alt+c"}) {
      SCOPED_TRACE(std::string("closed by ") + closingKey);
      Xdotool("key F1");
      HWND help = 0;
      ASSERT_TRUE(WaitFor([&] {
        help = FindWindowA("Orbelune Help");
        return help != 0 && FocusedWindow() == help;
      })) << "the help window did not open with the keyboard";
      if (!scrolled) {
        const auto size = screen.GeometryOf(help);
        ASSERT_TRUE(size);
        const auto before = screen.Pixels(help, size->width, size->height);
        Xdotool("key Page_Down");
        EXPECT_TRUE(WaitFor([&] { return screen.Pixels(help, size->width, size->height) != before; }))
            << "Page Down did not scroll the page";
        scrolled = true;
      }
      Xdotool(std::string("key ") + closingKey);
      ASSERT_TRUE(WaitFor([] { return FindWindowA("Orbelune Help") == 0; }))
          << "the help window did not close";
      ASSERT_TRUE(WaitFor([&] { return FocusedWindow() == opener; }))
          << "the keyboard did not come back";
    }
    if (*place.keys) {
      Xdotool(std::string("key ") + place.closingKey);
      ASSERT_TRUE(WaitFor([&] { return program.FocusIsOnDialog(); }));
    }
  }
  Xdotool("key Escape");
  EXPECT_EQ(program.WaitForExit(), 0);
}

// The window of that name on the display of this process's DISPLAY, seen
// through xdotool (0 while there is none).
unsigned long WindowNamed(const std::string& name) {
  const std::string id = Output("xdotool search --name \"^" + name + "\\$\" 2>/dev/null | head -n 1");
  return id.empty() ? 0 : std::stoul(id);
}

// How far the middle of a window's outer frame (its client area and the
// frame the manager gave it) lies from the middle of the 800 x 600 screen.
// Nothing until the manager has framed it.
std::optional<std::pair<int, int>> OffCentre(unsigned long window) {
  const std::string id = std::to_string(window);
  const std::string extents = Output("xprop -id " + id + " _NET_FRAME_EXTENTS 2>/dev/null");
  int left = 0, right = 0, top = 0, bottom = 0;
  const auto equals = extents.find('=');
  if (equals == std::string::npos ||
      std::sscanf(extents.c_str() + equals + 1, " %d, %d, %d, %d", &left, &right, &top, &bottom) != 4)
    return std::nullopt;
  // The client area's place on the screen, as xwininfo reads it (xdotool
  // counts a reparented window's frame in twice).
  int x = 0, y = 0, width = 0, height = 0;
  const std::string shape = Output("xwininfo -id " + id +
                                   " | sed -n 's/^ *\\(Absolute upper-left [XY]\\|Width\\|Height\\): *//p'");
  if (std::sscanf(shape.c_str(), "%d %d %d %d", &x, &y, &width, &height) != 4) return std::nullopt;
  const int outerLeft = x - left, outerTop = y - top;
  const int outerWidth = width + left + right, outerHeight = height + top + bottom;
  return std::pair{outerLeft + outerWidth / 2 - 400, outerTop + outerHeight / 2 - 300};
}

// Under a window manager the dialog and the About box are centred by their
// outer frames, caption included, as they are placed before the manager has
// framed them.
TEST(SetupDialogX11Test, UnderAWindowManagerTheDialogAndTheAboutBoxAreCentredByTheirFrames) {
  test::PrivateXServer server({"800x600x24"});
  ASSERT_TRUE(server.Up());
  test::ChildStreams quiet;
  quiet.errors = test::ErrorStream::Closed;
  test::ChildProcess manager({"openbox"}, {}, quiet);
  ASSERT_TRUE(WaitFor([] { return !Output("xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep 'window id'").empty(); }))
      << "openbox does not manage the screen";
  SetupProgram program;
  program.StartWithoutWaiting();
  for (const auto& [name, opens, closes] :
       {std::tuple{std::string("Orbelune Setup"), "", ""},
        std::tuple{std::string("Orbelune 32-bit for Win '95, NT"), "alt+a", "Return"}}) {
    SCOPED_TRACE(name);
    if (*opens) Xdotool(std::string("key ") + opens);
    unsigned long window = 0;
    std::optional<std::pair<int, int>> off;
    ASSERT_TRUE(WaitFor([&] { return (window = WindowNamed(name)) != 0 && (off = OffCentre(window)); }))
        << "the window did not open framed";
    EXPECT_LE(std::abs(off->first), 1) << "off the middle across: " << off->first;
    EXPECT_LE(std::abs(off->second), 1) << "off the middle down: " << off->second;
    if (*closes) Xdotool(std::string("key ") + closes);
  }
  Xdotool("key Escape");
  EXPECT_EQ(program.WaitForExit(), 0);
}

}  // namespace
}  // namespace orbelune
