#pragma once

#include "engine/Core/Event.h"

namespace Popfall {

// What the board tells the modules above it (economy, camera, screens) without knowing them.
struct BoardEvents {
  // A pop, the chest or a power-up paid this amount.
  static inline Engine::Event<long long> OnMoneyEarned;
  // A level's balloons are in place for a new play of the level, before its darts are loaded.
  static inline Engine::Event<> OnLevelBoardLoaded;
  // The darts sit in their cells: after a level load and after every round reset.
  static inline Engine::Event<> OnDartsPlaced;
  // A big pop, a blast or the chest opening: how hard it hits, 0..1 (the camera shakes).
  static inline Engine::Event<float> OnImpact;
};

}  // namespace Popfall
