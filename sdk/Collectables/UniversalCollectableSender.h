#pragma once

#include "engine/Core/MathTypes.h"
#include "sdk/Collectables/CollectableSender.h"

namespace BrindleSDKSlim {

// The one sender under the HUD canvas ("Collectable Sender") that flies any collectable from a
// screen point to the type's counter, for rewards that have no button of their own.
class UniversalCollectableSender : public CollectableSender {
 public:
  // Moves itself to the screen point (pixels), then sends from there.
  void Send(eCollectableType i_CollectableType, int i_CollectableAmount, eCollectableSendAnimType i_AnimType,
            Engine::Vector2 i_ScreenPosition, Callback i_CompleteCallback);
};

}  // namespace BrindleSDKSlim
