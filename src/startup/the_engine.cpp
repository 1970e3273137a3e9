/*
 * Builds the one Engine on first use, from TheProgram's settings.
 */
#include "engine/engine.h"
#include "startup/program.h"

namespace orbelune {

Engine& TheEngine() {
  static Engine engine(TheProgram().settings, TheRunFlags());
  return engine;
}

}  // namespace orbelune
