#pragma once
// A Wayland session as today's desktops start one, made by the test: Debian's
// own compositors started headless, weston (one output) or sway (two
// outputs), with Xwayland or without. In sway the test types keys (wtype,
// through the virtual-keyboard protocol, with a keyboard that stays plugged
// in as a desktop's does), lists the windows (swaymsg) and reads the screen
// (grim); in weston it reads the screen (weston-screenshooter). On Xwayland it
// finds X windows by name and makes windows of "another program".
#include <xcb/xcb.h>

#include <QImage>
#include <memory>
#include <pwd.h>
#include <string>
#include <vector>

#include "support/child_process.h"
#include "support/test_support.h"
#include "support/foreign_display.h"

namespace orbelune::test {

enum class Compositor { Weston, Sway, Labwc };

struct SessionKind {
  Compositor compositor;
  bool xwayland;
  const char* name;
  // A root folder of another system that the compositor runs in (chroot),
  // for compositors newer than this system's; nullptr: this system's own.
  const char* root = nullptr;
};

// The Debian 13 root that scripts/install-deps.sh --test builds
// (scripts/debian13-root.sh), or "" when it has not been built; why not, in
// `why`.
std::string Debian13Root(std::string* why);

// A window as sway lists it.
struct SwayWindow {
  std::string name, output;
  int x = 0, y = 0, width = 0, height = 0;
  bool fullscreen = false, focused = false;
};

struct Output {
  std::string name;
  int x = 0, y = 0, width = 0, height = 0;
};

class WaylandSession {
 public:
  explicit WaylandSession(SessionKind kind);
  ~WaylandSession();
  WaylandSession(const WaylandSession&) = delete;
  WaylandSession& operator=(const WaylandSession&) = delete;

  // Starts the compositor; fails the test (or skips it when a compositor is
  // not installed) when it does not come up.
  void Start();

  const SessionKind& kind() const { return kind_; }
  // The environment of a program of this session: its compositor, its X
  // display (or none), a runtime folder of its own.
  std::vector<std::string> Environment() const;
  const std::string& x11() const { return display_; }
  bool sway() const { return kind_.compositor == Compositor::Sway; }
  // Outputs can be added (sway's create_output) and, where `unplug` is
  // known (sway 1.8 and later), taken away.
  bool CanAddOutputs() const { return sway(); }
  bool CanUnplugOutputs() const;

  // Sway only: types as the session's keyboard, through the compositor
  // (wtype with these arguments: "-k Escape", "-M alt r -m alt").
  bool Type(const std::string& wtypeArguments) const;
  // On Xwayland: a click of the first button at x, y in `window`, made in
  // the X server itself (XTEST, through xdotool): sway's and weston's
  // keyboard reach X windows only by their focus, which a test cannot give.
  bool ClickInX11(xcb_window_t window, int x, int y) const;
  std::vector<SwayWindow> Windows() const;
  std::vector<Output> Outputs() const;
  // Two looks at the screen, a moment apart, differ in `area` (sway: an
  // output; weston: its one output, `area` ignored).
  bool ScreenChanges(const Output& area) const;
  // One look at an output (weston: its one output, `area` ignored; null
  // when it could not be read), and, sway only, a command of sway's
  // ("create_output"); true when sway took it.
  QImage Look(const Output& area) const;
  bool SwayCommand(const std::string& command) const;
  // The compositor's version, as "1.7".
  std::string Version() const;

  // On Xwayland: a window of ours with this caption, 0 when there is none.
  xcb_window_t FindX11Window(const std::string& caption) const;
  // The same, mapped and viewable.
  bool X11WindowShows(const std::string& caption) const;
  // Two looks at the window's top left 400 x 300 pixels, a moment apart, differ.
  bool X11WindowChanges(const std::string& caption) const;
  // On Xwayland: another program, with windows of its own.
  ForeignDisplay& other() const { return *other_; }
  // Xwayland still answers.
  bool X11Alive() const;

  // The compositor killed (SIGKILL) at once, as when it crashes: its clients'
  // connections break under them.
  void KillCompositor();

 private:
  void StartWeston();
  void StartSway();
  void StartLabwc();
  // The compositor's command line, run as `owner` (here, or in the root).
  std::vector<std::string> AsOwner(const passwd* owner, const std::vector<std::string>& command) const;
  // A path below the compositor's folder as the compositor sees it.
  std::string Inside(const std::string& path) const;
  void KeepKeyboard();
  std::vector<Output> OutputsOfXdg() const;
  void ConnectX11();
  std::string Run(const std::string& command) const;  // its standard output
  std::string Swaymsg(const std::string& arguments) const;
  std::string Screenshot(const Output& area) const;

  SessionKind kind_;
  TempDir dir_;
  std::string base_, inside_;  // the compositor's folder: here, and as it sees it
  std::string serverRuntime_, clientRuntime_, socket_, ipc_, display_;
  std::unique_ptr<ChildProcess> compositor_, keyboard_;
  xcb_connection_t* x11_ = nullptr;
  std::unique_ptr<ForeignDisplay> other_;
};

}  // namespace orbelune::test
