/*
 * Builds the one engine on first call from settings and run flags.
 */
#include "engine/engine.h"
#include "process/program.h"

namespace orbelune {

Engine& TheEngine() {
  static Engine engine(TheProgram().settings, TheRunFlags());
  return engine;
}

}  // namespace orbelune
