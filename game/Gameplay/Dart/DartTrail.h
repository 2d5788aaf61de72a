#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Math/Gradient.h"

namespace Engine {
class TrailRenderer;
}

namespace Popfall {

// The dart's trail: shown in flight, hidden while merging, in its level's colour and width, fast
// colours while boosted.
class DartTrail : public Engine::Component {
 public:
  ~DartTrail() override;

  Engine::TrailRenderer* TrailRenderer() const;
  void OpenTrail();
  void CloseTrail();
  void ActivateBoost();
  void FinishBoost();
  // The level's look: the trail at rest, its width and length.
  void SetLevel(int i_Level);

  void Awake() override;

 private:
  Engine::Ref<Engine::TrailRenderer> m_TrailRenderer;
  Engine::Gradient m_RestingColours;
  bool m_IsBoosted = false;
};

}  // namespace Popfall
