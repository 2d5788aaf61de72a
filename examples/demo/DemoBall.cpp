/*
 * Keeps a ball falling through the demo and reacts to what it hits. Each fixed step compares its
 * height with respawnBelowY and puts it back near the spawn point once it is lower. Awake seeds
 * the one random generator that respawns and hit sounds share, so a pitch drawn at a hit also
 * affects the numbers of the next respawn.
 */
#include "examples/demo/DemoBall.h"

#include "engine/Audio/AudioSource.h"
#include "engine/Core/GameObject.h"
#include "engine/Physics/Collision.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Render/ParticleSystem.h"
#include "engine/Render/TrailRenderer.h"

namespace Demo {

using Engine::Rigidbody;
using Engine::TrailRenderer;
using Engine::Vector3;

namespace {
constexpr int k_SparksPerHit = 14;
}

void DemoBall::Awake() { m_Random.SetSeed(seed); }

void DemoBall::FixedUpdate() {
  if (GetTransform().Position().y < respawnBelowY) Respawn();
}

void DemoBall::Respawn() {
  const Vector3 at = spawnPoint + Vector3{m_Random.Range(-spawnSpread, spawnSpread), 0.f, 0.f};
  GetTransform().SetPosition(at);
  // Replaces the speed gathered in the fall, which would otherwise carry over to the new drop.
  if (auto* body = GetGameObject().GetComponent<Rigidbody>()) {
    body->SetVelocity(Vector3{m_Random.Range(-1.f, 1.f), 0.f, 0.f});
    body->SetAngularVelocity(Vector3{0.f});
  }
  // Without this the trail would draw a streak from the bottom to the top.
  if (auto* trail = GetGameObject().GetComponent<TrailRenderer>()) trail->Clear();
}

void DemoBall::OnCollisionEnter(const Engine::Collision& i_Collision) {
  ++m_Hits;
  if (sparks && !i_Collision.contacts.empty()) {
    sparks->GetTransform().SetPosition(i_Collision.contacts.front().point);
    sparks->Emit(k_SparksPerHit);
  }
  if (speaker && hitSound) {
    speaker->SetPitch(m_Random.Range(0.8f, 1.3f));
    speaker->PlayOneShot(hitSound, 0.4f);
  }
}

}  // namespace Demo
