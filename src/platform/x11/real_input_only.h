#pragma once
// While a show runs, only what the X server itself reports counts. Any client
// may send any event to any window (SendEvent): keys, buttons, motion, focus
// changes, keyboard-state changes, drag-and-drop messages. Sent to the show
// they would end it or open its password dialog, and sent to the dialog they
// would type passwords in. The server marks every such event, and every
// marked event is dropped before the toolkit sees it, but the window
// manager's protocol messages (a close request, a ping, take-focus) to the
// windows it manages (the password dialog), which carry no input. No window
// manager manages the show's own windows: a protocol message to one of them
// comes from some other program, and a close request would ask for the
// password as a key does.
#include <memory>

namespace orbelune {

class RealInputOnly {
 public:
  RealInputOnly();  // in force from now on, for every window of the program
  ~RealInputOnly();
  RealInputOnly(const RealInputOnly&) = delete;
  RealInputOnly& operator=(const RealInputOnly&) = delete;

 private:
  struct Filter;
  std::unique_ptr<Filter> filter_;
};

}  // namespace orbelune
