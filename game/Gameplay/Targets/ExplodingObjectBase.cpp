/*
 * Swaps a whole model for loose physics pieces and back. Awake finds both models and records each
 * piece's body and rest position in two parallel lists. Explode puts the pieces at those
 * positions, frees them and throws them with random impulses, and ResetObject freezes them and
 * shows the whole model again. While enabled, the object also resets on the game's reset event;
 * disabling it drops that subscription and resets it too.
 */
#include "game/Gameplay/Targets/ExplodingObjectBase.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Math/Random.h"
#include "engine/Physics/Rigidbody.h"
#include "sdk/GameFlow/GameManagerBase.h"

namespace Popfall {

void ExplodingObjectBase::SetRefs() {
  Model = GetGameObject().FindDescendant("Model");
  ExplodedModel = GetGameObject().FindDescendant("Exploded Model");
}

void ExplodingObjectBase::Awake() {
  SetRefs();
  if (!Model || !ExplodedModel) return;
  Model->SetActive(true);
  ExplodedModel->SetActive(false);
  ExplodedModelPieces.clear();
  ExplodedModelPiecesPos.clear();
  for (Engine::Transform* child : ExplodedModel->GetTransform().Children()) {
    auto* body = child->GetGameObject().GetComponent<Engine::Rigidbody>();
    // Skipping the child before either list grows keeps them in step, so index i means the same
    // piece in both.
    if (!body) continue;
    body->SetKinematic(true);
    ExplodedModelPieces.emplace_back(body);
    ExplodedModelPiecesPos.push_back(child->LocalPosition());
  }
}

void ExplodingObjectBase::OnEnable() {
  m_Subscriptions.Add(BrindleSDKSlim::GameManagerBase::OnGameReset, [this] { OnCoreLoop_Reset(); });
}

void ExplodingObjectBase::OnDisable() {
  m_Subscriptions.Clear();
  ResetObject();
}

void ExplodingObjectBase::Explode(const Engine::Vector3& i_ExplosionCenter) {
  if (!Model || !ExplodedModel) return;
  Model->SetActive(false);
  ExplodedModel->SetActive(true);
  Engine::Random& random = Engine::Random::Global();
  for (std::size_t i = 0; i < ExplodedModelPieces.size(); ++i) {
    Engine::Rigidbody* piece = ExplodedModelPieces[i].Get();
    if (!piece) continue;
    Engine::Transform& transform = piece->GetTransform();
    // A reset only freezes and hides the pieces where they lie, so each blast first moves them
    // back to their recorded places.
    transform.SetLocalPosition(ExplodedModelPiecesPos[i]);
    transform.SetLocalRotation(glm::identity<Engine::Quaternion>());
    // Velocities only take on a body that is not kinematic.
    piece->SetKinematic(false);
    // Clears what is left of an earlier flight, so the impulses below act on a piece at rest.
    piece->SetVelocity(Engine::Vector3{0.f});
    piece->SetAngularVelocity(Engine::Vector3{0.f});
    piece->AddExplosionForce(
        random.Range(ExplosionForceRange.x, ExplosionForceRange.y), i_ExplosionCenter, ExplosionRadius,
        random.Range(ExplosionUpModifierRange.x, ExplosionUpModifierRange.y), Engine::eForceMode::Impulse);
    // Pushes along x only, to either side: a HorizontalForce of 3 gives an impulse between -3 and
    // 3.
    piece->AddForce(Engine::Vector3{random.Range(-HorizontalForce, HorizontalForce), 0.f, 0.f},
                    Engine::eForceMode::Impulse);
    piece->AddTorque(Engine::Vector3{random.Range(-Torque, Torque), random.Range(-Torque, Torque),
                                     random.Range(-Torque, Torque)},
                     Engine::eForceMode::Impulse);
  }
}

void ExplodingObjectBase::ResetObject() {
  if (Model) Model->SetActive(true);
  for (const Engine::Ref<Engine::Rigidbody>& piece : ExplodedModelPieces)
    if (piece) piece->SetKinematic(true);
  if (ExplodedModel) ExplodedModel->SetActive(false);
}

}  // namespace Popfall
