#pragma once
// frmAbout on Windows: the About box as a Win32 window, built from the shared
// layout, handing its events to AboutHandlers; modal over the setup dialog,
// whose status line shows the hints of the spot under the pointer.
namespace orbelune::win32 {

// Both are window handles (HWND).
void ShowAboutBox(void* setupDialog, void* statusLine);

}  // namespace orbelune::win32
