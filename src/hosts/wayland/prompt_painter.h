#pragma once
// Draws the lock's password prompt into a surface's pixels (0xFFRRGGBB rows):
// a box in the middle with the texts, the field and the buttons of the
// toolkit's password dialog, in the toolkit's palette.
#include <cstdint>

#include "hosts/wayland/lock_prompt.h"
#include "platform/user.h"

namespace orbelune {

// The rectangle drawn on.
RECT PaintPrompt(const LockPrompt& prompt, std::uint32_t* pixels, int width, int height, int stride);

}  // namespace orbelune
