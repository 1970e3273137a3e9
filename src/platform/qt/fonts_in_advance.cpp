#include "platform/qt/fonts_in_advance.h"

#include <fontconfig/fontconfig.h>

#include <system_error>

namespace orbelune {

// A configuration that fails to load fails the same way for the toolkit,
// which then says so and goes on with what it has.
FontsInAdvance::FontsInAdvance() {
  try {
    loader_ = std::thread([] { FcInit(); });
  } catch (const std::system_error&) {
    // No thread to be had: the toolkit loads the configuration when it needs it.
  }
}

FontsInAdvance::~FontsInAdvance() {
  if (loader_.joinable()) loader_.join();
}

}  // namespace orbelune
