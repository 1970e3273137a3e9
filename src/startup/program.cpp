/*
 * Holds the one Program object, built on the first call.
 */
#include "startup/program.h"

namespace orbelune {

Program& TheProgram() {
  static Program program;
  return program;
}

}  // namespace orbelune
