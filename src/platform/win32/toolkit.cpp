#include "platform/toolkit.h"

#include <cmath>

#include "platform/win32/message_pump.h"
#include "platform/win32/windows_api.h"

namespace orbelune {

void YieldToWindowSystem() { win32::DispatchPendingMessages(); }

// Looking at the message queue costs no trip to another process here.
void YieldInFrameLoop() { win32::DispatchPendingMessages(); }

void WaitForEvents(double seconds) {
  if (seconds > 0) {
    const auto ms = static_cast<DWORD>(std::ceil(seconds * 1000.0));
    // Wakes for any input or message, including those already waiting.
    ::MsgWaitForMultipleObjectsEx(0, nullptr, ms, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
  }
  win32::DispatchPendingMessages();
}

}  // namespace orbelune
