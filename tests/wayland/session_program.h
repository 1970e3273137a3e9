#pragma once
// Orbelune started in a Wayland session of the test's, with the toolkit's
// Wayland platform installed or without it. Without it, the program runs in
// a mount namespace of its own where the toolkit's platform folder holds
// every platform but Wayland's, as on a system without qt6-wayland; nothing
// is removed from the system.
#include <memory>
#include <string>
#include <vector>

#include "support/child_process.h"
#include "support/test_support.h"
#include "wayland/wayland_session.h"

namespace orbelune::test {

// Why a program cannot be run without the Wayland platform here (no mount
// namespace may be made); empty when it can.
std::string WhyPluginCannotBeHidden();

// The program's terminal: the test's own (whatever that is), one of its own
// (a pseudo-terminal, as a user who typed the command has), or none (as an
// idle daemon starts it). Its standard error is the test's either way.
enum class Terminal { Inherited, Own, None };

// The program with `args` in `session`, its settings and password in `home`.
// `sessionPlatform`: QT_QPA_PLATFORM as the session sets it ("" unsets it).
std::unique_ptr<ChildProcess> StartInSession(const WaylandSession& session, bool plugin,
                                             const std::vector<std::string>& args,
                                             const TempDir& home,
                                             const std::string& sessionPlatform,
                                             Terminal terminal = Terminal::Inherited);

// Stores a password, required, where a program started on `home` looks.
void RequirePassword(const TempDir& home);

}  // namespace orbelune::test
