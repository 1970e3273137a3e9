#pragma once
// A test's own connection to the X server: screenshots, window state, grabs,
// and a window of another program that records the keys it gets.
#include <xcb/xcb.h>

#include <cstdint>
#include <string>
#include <vector>

namespace orbelune::test {

struct Screenshot {
  int width = 0, height = 0;
  std::vector<std::uint32_t> pixels;  // 0x00RRGGBB, row after row
  std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

class XClient {
 public:
  // The display of DISPLAY, or `display` (":N.S" names X screen S of it).
  explicit XClient(const char* display = nullptr);
  ~XClient();
  XClient(const XClient&) = delete;
  XClient& operator=(const XClient&) = delete;

  xcb_connection_t* get() const { return c_; }
  xcb_window_t root() const { return root_; }
  int screenWidth() const { return width_; }
  int screenHeight() const { return height_; }

  Screenshot Capture();
  bool IsViewable(xcb_window_t w);
  // Whether the window is override-redirect: no window manager handles it.
  bool BypassesWindowManager(xcb_window_t w);
  // x, y, width, height of a window relative to its parent.
  std::vector<int> Geometry(xcb_window_t w);
  // A window under this screen's root with the caption, 0 when there is none.
  xcb_window_t FindByName(const std::string& caption);
  // Whether the window's _NET_WM_STATE holds the named state.
  bool HasState(xcb_window_t w, const std::string& state);
  bool GrabKeyboard();
  void UngrabKeyboard();
  bool GrabPointer();
  void UngrabPointer();
  // The windows inside `w`, bottom to top.
  std::vector<xcb_window_t> Children(xcb_window_t w);
  // The child of the root right under `w`, none if it is the lowest.
  xcb_window_t WindowUnder(xcb_window_t w);
  // Whether the window is the topmost viewable child of the root.
  bool IsOnTop(xcb_window_t w);
  // Whether some client owns the selection (a window manager WM_S0, a
  // compositing manager _NET_WM_CM_S0).
  bool SelectionOwned(const std::string& selection);
  void Sync();

 private:
  xcb_atom_t Atom(const std::string& name);

  xcb_connection_t* c_ = nullptr;
  xcb_window_t root_ = 0;
  int width_ = 0, height_ = 0;
};

// A mapped window of "another program" that counts the key presses it gets.
class KeyWitness {
 public:
  KeyWitness();
  ~KeyWitness();
  xcb_window_t id() const { return id_; }
  void TakeFocus();
  int KeysReceived();  // reads what has arrived so far

 private:
  XClient x_;
  xcb_window_t id_ = 0;
  int keys_ = 0;
};

}  // namespace orbelune::test
