#pragma once
// What /a tells about the session it runs in: whether a protected show can
// lock it, where that is not a given (a Wayland session, whose compositor
// may or may not offer a way to lock).
#include <optional>
#include <string>

namespace orbelune {

// The sentence for the user; nothing where there is nothing to say.
std::optional<std::string> SessionLockNote();

}  // namespace orbelune
