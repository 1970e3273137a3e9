/*
 * Flushes the output streams and exits with status 0, without unwinding the stack.
 */
#include "setup/program_end.h"

#include <cstdio>
#include <cstdlib>

namespace orbelune {

void EndProgramAtOnce() {
  std::fflush(nullptr);
  std::exit(0);
}

}  // namespace orbelune
