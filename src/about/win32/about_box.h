#pragma once
// frmAbout on Windows: the product, the maker's addresses and a link to the
// maker's web page, modal over the setup dialog, whose status line shows the
// hints of the spot under the pointer.
namespace orbelune::win32 {

// Both are window handles (HWND).
void ShowAboutBox(void* setupDialog, void* statusLine);

}  // namespace orbelune::win32
