#include "platform/display.h"

#include "platform/x11/x_connection.h"

namespace orbelune {

bool DisplayAvailable() { return static_cast<bool>(XConnection()); }

}  // namespace orbelune
