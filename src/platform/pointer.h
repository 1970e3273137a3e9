#pragma once
// The screen pointer: one shape for every window of the program, over and
// above a window's own pointer.
namespace orbelune {

enum class PointerShape { Default, Hourglass };

void SetScreenPointer(PointerShape shape);
PointerShape ScreenPointer();

}  // namespace orbelune
