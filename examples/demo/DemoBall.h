#pragma once

#include <cstdint>
#include <memory>

#include "engine/Core/Component.h"
#include "engine/Core/MathTypes.h"
#include "engine/Core/Ref.h"
#include "engine/Math/Random.h"

namespace Engine {
class AudioClip;
class AudioSource;
class ParticleSystem;
}  // namespace Engine

namespace Demo {

// A falling ball of the demo: bursts sparks and clicks at every hit, and drops in again from
// the top once it has left the field at the bottom.
class DemoBall : public Engine::Component {
 public:
  Engine::Ref<Engine::ParticleSystem> sparks;
  Engine::Ref<Engine::AudioSource> speaker;
  std::shared_ptr<const Engine::AudioClip> hitSound;
  float respawnBelowY = -9.f;
  Engine::Vector3 spawnPoint{0.f};
  float spawnSpread = 3.f;  // x range around the spawn point
  std::uint32_t seed = 1;

  int Hits() const { return m_Hits; }

  void Awake() override;
  void FixedUpdate() override;
  void OnCollisionEnter(const Engine::Collision& i_Collision) override;

 private:
  void Respawn();

  Engine::Random m_Random;
  int m_Hits = 0;
};

}  // namespace Demo
