#pragma once
namespace orbelune {

// True when an X11 display is named and answers.
bool DisplayAvailable();

// The toolkit's windows are not on X11 (its Wayland platform draws them):
// from now on no window service asks the X11 display that the session may
// still name (Xwayland's), which holds none of our windows and which the
// compositor would start only for us. Called before any service has asked.
void LeaveX11Alone();

}  // namespace orbelune
