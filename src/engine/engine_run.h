#pragma once
// One run of the engine on one surface, for as long as the object lives.
// Made, it is prepared (the run values of its mode) and built (the surface's
// size, then Make_DCs); Place places its objects; Release (or its end)
// releases the surfaces. Every host drives the engine through it, so the
// order of those steps is written once. The engine itself stays until the
// object goes: a release can come inside a yield of the frame loop, which
// still holds the engine.
#include <cstdint>
#include <memory>

#include "core/error_trap.h"
#include "engine/engine.h"

namespace orbelune {

// What a host lends a run: its window's context, of the surface's size in
// pixels, the hidden canvas the message is rendered on, and the message's
// pictures when another run of the same show has rendered them already.
struct RunSurface {
  HDC dc = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
  TextCanvas* canvas = nullptr;
  std::shared_ptr<const SpritePictures> pictures = nullptr;
};

enum class Reporting { On, Off };

class EngineRun {
 public:
  // Each step runs under `trap`. With Reporting::Off the engine's own traps
  // report nothing either (another run of the same settings reports them).
  EngineRun(const Settings& settings, RunFlags& flags, RunMode mode, const RunSurface& surface,
            const ErrorTrap& trap, Reporting reporting = Reporting::On);
  ~EngineRun();
  EngineRun(const EngineRun&) = delete;
  EngineRun& operator=(const EngineRun&) = delete;

  // Whether the surface has room for a flight: objects are placed only then.
  bool Flies() const;
  void Place(const ErrorTrap& trap);
  bool Placed() const { return placed_; }
  // The surfaces go; the engine stays, drawing nothing, until the object goes.
  void Release();

  Engine& engine() { return engine_; }
  const Engine& engine() const { return engine_; }

 private:
  Engine engine_;
  bool placed_ = false;
  bool released_ = false;
};

}  // namespace orbelune
