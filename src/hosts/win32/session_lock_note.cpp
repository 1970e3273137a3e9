#include "hosts/session_lock_note.h"

namespace orbelune {

// A show on Windows always holds the screen itself.
std::optional<std::string> SessionLockNote() { return std::nullopt; }

}  // namespace orbelune
