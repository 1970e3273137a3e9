#pragma once
// The desktop's message bus (D-Bus) for one login session.
namespace orbelune {

// Outside a session that has a message bus (no DBUS_SESSION_BUS_ADDRESS and
// no bus socket in XDG_RUNTIME_DIR), the toolkit's accessibility bridge would
// have the D-Bus library start a bus of its own (dbus-launch and a
// dbus-daemon), which outlives the program. Called before the toolkit starts,
// this makes the program go without a bus instead; a session's own bus is
// left as it is.
void GoWithoutSessionBusWhenThereIsNone();

}  // namespace orbelune
