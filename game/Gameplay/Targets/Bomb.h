#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/Coroutine.h"
#include "engine/Core/Ref.h"
#include "engine/Tween/Tween.h"
#include "game/Gameplay/Targets/PlacementRecord.h"

namespace Engine {
class Collider;
class Rigidbody;
class SpriteRenderer;
}  // namespace Engine

namespace Popfall {

class BalloonPop;
class PopBurst;

// Blows up the balloons around it in a wave that spreads outwards with distance; the blast shows
// at once and the bomb is gone from sight.
class Bomb : public Engine::Component {
 public:
  // Objects handled between two frames of the wave.
  static constexpr int k_ObjectsPerFrame = 6;
  static constexpr float k_WaveDamage = 10000.f;
  // Room kept for the objects one wave reaches, so exploding allocates nothing.
  static constexpr std::size_t k_WaveReserve = 64;
  // How hard the blast shakes the camera (0..1).
  static constexpr float k_BlastImpact = 1.f;

  std::uint32_t m_CollisionLayers = 0;

  // Ignored once exploded until the next reset.
  void Explode(int i_ExtraIncome);
  // Armed again at the designed placement, inert until seen.
  void ResetValues();
  bool IsExploded() const { return m_IsExploded; }
  const Engine::Tween& ScaleTween() const { return m_ScaleTween; }

  void Awake() override;

 private:
  Engine::Coroutine ExplosionWave(int i_ExtraIncome);
  void Blast();

  bool m_IsExploded = false;
  Engine::Ref<Engine::SpriteRenderer> m_SpriteRenderer;
  Engine::Ref<Engine::Collider> m_Collider;
  Engine::Ref<Engine::Rigidbody> m_Body;
  Engine::Ref<BalloonPop> m_BombVFX;
  Engine::Ref<PopBurst> m_BlastBurst;
  Engine::Tween m_ScaleTween;
  PlacementRecord m_Placement;
  // The wave's scratch: one wave at most runs at a time, as a reset stops it.
  std::vector<Engine::Collider*> m_WaveOverlaps;
  std::vector<Engine::Ref<Engine::Collider>> m_WaveReached;
};

}  // namespace Popfall
