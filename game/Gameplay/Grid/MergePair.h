#pragma once

#include <optional>

#include "engine/Core/Ref.h"
#include "game/Gameplay/Dart/DartController.h"

namespace Popfall {

class Level;

// Two darts of one level resting in the merge grid that can merge into one of the next level.
// The dart in the later cell goes into the one in the earlier cell, so the darts gather at the
// front of the grid.
class MergePair {
 public:
  // The pair of the lowest level in the current merge phase, earliest cells first; none outside
  // the merge phase, or when no two idle darts share a level below the top one.
  static std::optional<MergePair> FindLowest(const Level& i_Board);

  DartController* Moving() const { return m_Moving.Get(); }
  DartController* Staying() const { return m_Staying.Get(); }

  // Starts the merge as dropping the moving dart onto the staying one would: the same animation,
  // sound, haptic and save. False, with nothing changed, when either dart can no longer merge.
  bool Start() const;

 private:
  MergePair(DartController& i_Moving, DartController& i_Staying) : m_Moving(&i_Moving), m_Staying(&i_Staying) {}

  Engine::Ref<DartController> m_Moving;
  Engine::Ref<DartController> m_Staying;
};

}  // namespace Popfall
