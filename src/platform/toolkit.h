#pragma once
// Yielding to the window system: the only moments at which input handlers,
// close handlers and dialogs run while the program is busy.
namespace orbelune {

// Handles every pending window-system event and returns.
void YieldToWindowSystem();

// Handles events, blocking while none is pending, until `seconds` have passed
// (on the monotonic clock) or an event has been handled. Never spins.
void WaitForEvents(double seconds);

}  // namespace orbelune
