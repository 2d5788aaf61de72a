#include "game/Gameplay/Targets/Bomb.h"

#include <glm/geometric.hpp>

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Physics/Collider.h"
#include "engine/Physics/Physics.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Render/ParticleSystem.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Tween/Tweens.h"
#include "game/Config/GameConfig.h"
#include "game/Gameplay/Board/BoardEvents.h"
#include "game/Gameplay/Targets/BalloonPop.h"
#include "game/Gameplay/Targets/Health.h"
#include "game/Gameplay/Targets/PopBurst.h"
#include "game/Sound/SoundEffects.h"
#include "sdk/Menus/Sound/eHapticType.h"

namespace Popfall {

namespace {
constexpr Engine::Color k_BlastColour{1.f, 0.55f, 0.15f, 1.f};
}  // namespace

void Bomb::Awake() {
  m_SpriteRenderer = GetGameObject().GetComponentInChildren<Engine::SpriteRenderer>(true);
  m_Collider = GetGameObject().GetComponent<Engine::Collider>();
  m_Body = GetGameObject().GetComponent<Engine::Rigidbody>();
  if (Engine::GameObject* vfx = GetGameObject().FindDescendant("BombExplosion")) {
    m_BombVFX = vfx->GetComponent<BalloonPop>();
    m_BlastBurst = vfx->GetComponent<PopBurst>();
  }
  if (!m_SpriteRenderer || !m_Collider || !m_Body || !m_BombVFX || !m_BlastBurst)
    Engine::Log::Warn("Bomb '{}' lacks its sprite, collider, body or explosion effect", GetName());
  m_Placement.Record(GetTransform());
  m_WaveOverlaps.reserve(k_WaveReserve);
  m_WaveReached.reserve(k_WaveReserve);
}

void Bomb::ResetValues() {
  StopAllCoroutines();
  // Its punch would go on scaling the armed bomb.
  m_ScaleTween.Kill();
  m_IsExploded = false;
  if (m_SpriteRenderer) m_SpriteRenderer->SetEnabled(true);
  if (m_BombVFX) {
    m_BombVFX->ReturnToParent();
    m_BombVFX->MarkForDeath = false;
  }
  if (m_Collider) m_Collider->SetEnabled(true);
  m_Placement.Restore(GetTransform());
  if (m_Body) m_Body->SetKinematic(true);
  GetGameObject().SetActive(true);
}

void Bomb::Explode(int i_ExtraIncome) {
  if (m_IsExploded) return;
  m_IsExploded = true;
  const GamePlayVariablesEditor& gamePlay = GameConfig::Instance().GamePlay;
  GetTransform().SetLocalScale(m_Placement.m_OriginalScale);
  Blast();
  // The punch runs on unseen: the bomb's body leaves the board at its end.
  m_ScaleTween.Kill();
  m_ScaleTween =
      Engine::Tweens::PunchScale(GetTransform(), gamePlay.PunchScaleValue, gamePlay.PunchScaleDuration,
                                 gamePlay.PunchScaleVibrato, gamePlay.PunchScaleElasticity);
  // After the punch is set up: the wave waits for it before the bomb leaves.
  StartCoroutine(ExplosionWave(i_ExtraIncome));
}

void Bomb::Blast() {
  // Shown with the wave it starts, so the balloons it pops go with it (the ring grows to the
  // wave's reach as the wave gets there) while the camera still looks at it.
  if (m_SpriteRenderer) m_SpriteRenderer->SetEnabled(false);
  BoardEvents::OnImpact.Raise(k_BlastImpact);
  GameConfig::Instance().Haptics.PlayHaptic(BrindleSDKSlim::eHapticType::HeavyImpact);
  SoundEffects::Play(GameConfig::Instance().GamePlay.BombBlastSound);
  if (!m_BombVFX) return;
  m_BombVFX->GetGameObject().SetActive(true);
  m_BombVFX->OnCalled(true);
  if (m_BlastBurst) m_BlastBurst->Play(k_BlastColour, 1.f);
}

Engine::Coroutine Bomb::ExplosionWave(int i_ExtraIncome) {
  const Engine::Vector3 centre = GetTransform().Position();
  if (m_Collider) m_Collider->SetEnabled(false);
  const float radius = GameConfig::Instance().GamePlay.ExplosionRadius;
  Engine::Physics::OverlapSphere(centre, radius, m_WaveOverlaps, m_CollisionLayers);
  // Handles, since objects may go away while the wave waits between frames.
  m_WaveReached.assign(m_WaveOverlaps.begin(), m_WaveOverlaps.end());
  for (std::size_t i = 0; i < m_WaveReached.size(); ++i) {
    Engine::Collider* collider = m_WaveReached[i].Get();
    if (!collider || !collider->GetGameObject().ActiveInHierarchy()) continue;
    const float distance = glm::distance(centre, collider->GetTransform().Position());
    if (Health* health = collider->GetGameObject().GetComponentInParent<Health>()) {
      const GamePlayVariablesEditor& gamePlay = GameConfig::Instance().GamePlay;
      const float steps =
          radius > 0.f ? distance / radius * static_cast<float>(gamePlay.ExplosionSteps) : 0.f;
      health->DecreaseHealth(k_WaveDamage, i_ExtraIncome, steps * gamePlay.ExplosionTimeStep);
    }
    if (i % k_ObjectsPerFrame == 0) co_await Engine::WaitForNextFrame{};
  }
  // The bomb stays in sight through its punch, whose end shows the blast.
  while (m_ScaleTween.IsActive()) co_await Engine::WaitForNextFrame{};
  GetGameObject().SetActive(false);
}

}  // namespace Popfall
