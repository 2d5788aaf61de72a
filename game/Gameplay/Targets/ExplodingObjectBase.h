#pragma once

#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/MathTypes.h"
#include "engine/Core/Ref.h"

namespace Engine {
class GameObject;
class Rigidbody;
}  // namespace Engine

namespace Popfall {

// An object that can shatter: its "Model" is swapped for the pieces of its "Exploded Model",
// which fly apart from a centre. Put back whole on reset, when disabled and on a game reset.
class ExplodingObjectBase : public Engine::Component {
 public:
  Engine::Ref<Engine::GameObject> Model;
  Engine::Ref<Engine::GameObject> ExplodedModel;
  std::vector<Engine::Ref<Engine::Rigidbody>> ExplodedModelPieces;
  std::vector<Engine::Vector3> ExplodedModelPiecesPos;
  Engine::Vector2 ExplosionForceRange{0.f, 0.f};
  Engine::Vector2 ExplosionUpModifierRange{0.f, 0.f};
  float HorizontalForce = 0.f;
  float Torque = 0.f;
  float ExplosionRadius = 0.f;

  virtual void Explode(const Engine::Vector3& i_ExplosionCenter);
  virtual void ResetObject();
  virtual void OnCoreLoop_Reset() { ResetObject(); }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 protected:
  virtual void SetRefs();

 private:
  Engine::SubscriptionSet m_Subscriptions;
};

}  // namespace Popfall
