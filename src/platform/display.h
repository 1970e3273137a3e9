#pragma once
namespace orbelune {
// True when an X11 display is named and answers.
bool DisplayAvailable();
}  // namespace orbelune
