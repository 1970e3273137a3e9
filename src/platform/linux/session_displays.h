#pragma once
// What the session offers to draw on, read before the toolkit starts: the
// platform the session asks the toolkit for, whether a Wayland compositor
// answers, whether the toolkit's Wayland platform is installed where the
// toolkit looks for it, and a way to ask whether an X11 display answers.
#include "platform/toolkit_platform.h"

namespace orbelune {

SessionDisplays ReadSessionDisplays();

}  // namespace orbelune
