#pragma once

#include "engine/Core/Component.h"

namespace Popfall {

// Eases the game's time scale towards a target every frame.
class TimeScaleHandler : public Engine::Component {
 public:
  void SetScale(float i_TargetScale, bool i_Immediate);
  float TargetTimeScale() const { return m_TargetTimeScale; }

  void OnEnable() override;
  void Update() override;

 private:
  float m_TargetTimeScale = 1.f;
};

}  // namespace Popfall
