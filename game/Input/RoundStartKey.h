#pragma once

#include "engine/Core/Component.h"

namespace Popfall {

// Space or Enter starts a round the way the start button does: the game first when Idle.
class RoundStartKey : public Engine::Component {
 public:
  void Update() override;

  // StartGame when the state is Idle, then StartRound; only while the merge phase is open.
  static void StartRoundLikeButton();
};

}  // namespace Popfall
