#pragma once

#include <string_view>

#include "engine/Core/Component.h"
#include "engine/Core/MathTypes.h"
#include "engine/Core/Ref.h"

namespace Engine {
class SpriteRenderer;
}

namespace Popfall {

// Shows what a random gift gave: the chosen kind's badge springs out of the gift (or, when the
// camera has moved on, from the nearest place in sight), rises and fades. It leaves its owner while it plays
// (the gift hides at once) and comes back under it, its picture hidden, when done.
class GiftReveal : public Engine::Component {
 public:
  static constexpr float k_Seconds = 1.f;
  static constexpr float k_Rise = 1.8f;

  void Show(std::string_view i_Picture);
  bool IsShowing() const { return m_IsShowing; }

  void Awake() override;

 private:
  void Finish();

  Engine::Ref<Engine::GameObject> m_Parent;
  Engine::Ref<Engine::SpriteRenderer> m_Sprite;
  Engine::Vector3 m_OriginalLocalPos{0.f};
  Engine::Quaternion m_OriginalLocalRotation = glm::identity<Engine::Quaternion>();
  bool m_IsShowing = false;
};

}  // namespace Popfall
