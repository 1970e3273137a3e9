/*
 * Holds the process's one Program, built on the first call.
 */
#include "process/program.h"

namespace orbelune {

Program& TheProgram() {
  static Program program;
  return program;
}

}  // namespace orbelune
