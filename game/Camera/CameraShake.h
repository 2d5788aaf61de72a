#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/MathTypes.h"

namespace Engine {
class Camera;
}

namespace Popfall {

// Shakes the picture of the camera it sits on after a big pop, a blast or the chest: the
// camera's draw offset, so neither the rig's follow nor what the camera sees (which wakes
// bodies) is touched, and a shake never steers the play. The offset is a fixed pattern of
// sines fading out (no random numbers), so runs stay deterministic. A stronger impact while one
// fades restarts it; a weaker one is lost in it.
class CameraShake : public Engine::Component {
 public:
  // i_Strength in 0..1 (clamped).
  void Shake(float i_Strength);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  void Apply(const Engine::Vector2& i_Offset);

  Engine::Camera* m_Camera = nullptr;
  float m_Strength = 0.f;
  float m_Elapsed = 0.f;
  Engine::SubscriptionSet m_Subscriptions;
};

}  // namespace Popfall
