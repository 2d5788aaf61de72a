#pragma once

#include "engine/Core/Component.h"
#include "engine/Math/Color.h"

namespace Popfall {

// A dart's death: shards in its level's colour with a flash ring and sparks, played as the pool
// hands the effect out; returns to its pool once the shards have played out.
class DartDeathEffect : public Engine::Component {
 public:
  // The dart's colour for the burst that has just started.
  void SetColour(const Engine::Color& i_Colour);

  void Awake() override;
};

}  // namespace Popfall
