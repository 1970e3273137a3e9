#pragma once
// The one place where queued window messages are taken and dispatched, so
// that dialogs keep their keyboard handling (Tab, Enter, Esc, mnemonics)
// while a run yields to the window system.
namespace orbelune::win32 {

// Dispatches every message that is waiting; a WM_QUIT is put back for the
// loop that owns it. Returns false when WM_QUIT was seen.
bool DispatchPendingMessages();

// F1 pressed in a window of ours that takes help (any but those marked with
// the property kNoHelpProperty, the show): the help opens and the message is
// taken. Every message loop of the program asks this first.
inline constexpr wchar_t kNoHelpProperty[] = L"OrbeluneNoHelp";
bool TakeHelpKey(const void* message);

// Dialog windows whose keyboard handling the pump applies (at most a few).
void RegisterDialogWindow(void* window);
void UnregisterDialogWindow(void* window);

}  // namespace orbelune::win32
