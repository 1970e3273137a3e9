#pragma once
// Our windows that live inside windows of other programs die with those
// windows, at any moment. The toolkit may still draw on such a window or ask
// about it before we notice; the X errors that this causes on the toolkit's
// connection are dropped here instead of reaching the user.
#include <cstdint>

namespace orbelune {

// From now on, "no such window" and "no such drawable" errors about `window`
// on the toolkit's connection are expected and dropped.
void ToleratePossibleVanishing(std::uint32_t window);

}  // namespace orbelune
