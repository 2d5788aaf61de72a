#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"

namespace Engine {
class TrailRenderer;
}

namespace Popfall {

// The dart's trail: shown in flight, hidden while merging, fast colours while boosted.
class DartTrail : public Engine::Component {
 public:
  ~DartTrail() override;

  Engine::TrailRenderer* TrailRenderer() const;
  void OpenTrail();
  void CloseTrail();
  void ActivateBoost();
  void FinishBoost();

  void Awake() override;

 private:
  Engine::Ref<Engine::TrailRenderer> m_TrailRenderer;
};

}  // namespace Popfall
