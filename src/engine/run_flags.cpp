/*
 * Holds the one set of stop flags the process shares.
 */
#include "engine/run_flags.h"

namespace orbelune {

RunFlags& TheRunFlags() {
  static RunFlags flags;
  return flags;
}

}  // namespace orbelune
