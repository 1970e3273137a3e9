#pragma once
// Whether a process is a live copy of this program run by this user: what a
// display's server says about its clients is checked against the system's
// own word before it is trusted.
#include <sys/types.h>

namespace orbelune {

// The process `pid` lives (is no zombie), belongs to this process's user and
// runs a program file of the same name as this one.
bool IsLiveCopyOfThisProgram(pid_t pid);

}  // namespace orbelune
