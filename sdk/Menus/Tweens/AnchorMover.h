#pragma once

#include "engine/Core/MathTypes.h"
#include "engine/Core/Ref.h"
#include "sdk/Menus/Tweens/AnimatorBase.h"

namespace Engine {
class RectTransform;
}  // namespace Engine

namespace BrindleSDKSlim {

// Moves the anchored position (x, y with the local z) of its object's rect transform to
// FinalPosition; the position found on first need is the initial state and every start begins
// there.
class AnchorMover : public AnimatorBase {
 public:
  Engine::Vector3 m_InitialPosition{0.f};
  Engine::Vector3 FinalPosition{0.f};

  void Awake() override;
  void ResetValues() override;
  void StartAnimation() override;

 private:
  void initIfNeed();
  Engine::Vector3 AnchoredPosition3D() const;
  void SetAnchoredPosition3D(const Engine::Vector3& i_Position);

  Engine::Ref<Engine::RectTransform> m_rectTransform;
  bool m_WasInit = false;
};

}  // namespace BrindleSDKSlim
