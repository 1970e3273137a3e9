#pragma once
// The one place where queued window messages are taken and dispatched, so
// that dialogs keep their keyboard handling (Tab, Enter, Esc, mnemonics)
// while a run yields to the window system.
namespace orbelune::win32 {

// Dispatches every message that is waiting; a WM_QUIT is put back for the
// loop that owns it. Returns false when WM_QUIT was seen.
bool DispatchPendingMessages();

// Dialog windows whose keyboard handling the pump applies (at most a few).
void RegisterDialogWindow(void* window);
void UnregisterDialogWindow(void* window);

}  // namespace orbelune::win32
