#pragma once
// The standard streams of a process that a screen-saver machinery, a desktop
// or a script started: any of them may be closed, or a pipe that nobody reads.
// Neither may end a show that holds the screen.

namespace orbelune {

// Call first thing. A closed standard stream is opened on /dev/null, so that
// no file the program opens later (its X connection, its password store) takes
// its number and receives what is written to that stream. A write to a pipe
// nobody reads fails instead of ending the process by SIGPIPE; programs that
// the process starts get the signal's default action back.
void GuardStandardStreams();

}  // namespace orbelune
