#pragma once
// How a program that was asked to stop by a signal ends: the display modes of
// an X11 screen-saver daemon clean up and then die by that signal, so the
// daemon sees the end it asked for and does not log an abnormal exit.

namespace orbelune {

// The last of SIGTERM, SIGINT and SIGHUP that reached a message hook (0 when
// none has).
int LastStopSignal();

// Ends the process by `signal`, with its default action; flushes the standard
// streams first.
[[noreturn]] void EndBySignal(int signal);

}  // namespace orbelune
