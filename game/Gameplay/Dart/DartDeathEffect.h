#pragma once

#include "engine/Core/Component.h"

namespace Popfall {

// Returns a dart's death burst to its pool once the burst has played out.
class DartDeathEffect : public Engine::Component {
 public:
  void Awake() override;
};

}  // namespace Popfall
