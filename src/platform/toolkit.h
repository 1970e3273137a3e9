#pragma once
// Yielding to the window system: the only moments at which input handlers,
// close handlers and dialogs run while the program is busy.
namespace orbelune {

// Handles every pending window-system event and returns.
void YieldToWindowSystem();

// The frame loop's yield: hands over posted events, and handles the window
// system's events too unless they were handled here (by a yield or a wait)
// less than a millisecond ago. A frame blocks twice on the event queue, and
// the yields around those waits then cost no call into the system; an event
// that comes meanwhile is handled by the next wait or a later yield, within
// the frame.
void YieldInFrameLoop();

// Handles events, blocking while none is pending, until `seconds` have passed
// (on the monotonic clock) or an event has been handled. Never spins.
void WaitForEvents(double seconds);

}  // namespace orbelune
