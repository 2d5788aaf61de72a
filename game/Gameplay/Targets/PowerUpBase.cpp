/*
 * Runs a pick-up from its first hit to its effect. ApplyPowerUp locks out repeats, gives the
 * immediate feedback and starts the punch; the punch's completion calls the subclass's OnPowerUp
 * and hides the object. ResetValues undoes all of this from the placement recorded in Awake, so
 * Awake must come before any reset.
 */
#include "game/Gameplay/Targets/PowerUpBase.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Physics/Collider.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Tween/Tweens.h"
#include "game/Config/GameConfig.h"
#include "game/Gameplay/Targets/BalloonPop.h"
#include "game/Gameplay/Targets/PopBurst.h"
#include "game/Sound/SoundEffects.h"
#include "sdk/Menus/Sound/eHapticType.h"

namespace Popfall {

namespace {
// Deep gold: a pale one is lost on the light backgrounds.
constexpr Engine::Color k_PickupColour{1.f, 0.7f, 0.1f, 1.f};
constexpr float k_PickupStrength = 0.5f;
}  // namespace

void PowerUpBase::Awake() {
  m_SpriteRenderer = GetGameObject().GetComponentInChildren<Engine::SpriteRenderer>(true);
  m_Collider = GetGameObject().GetComponent<Engine::Collider>();
  m_Body = GetGameObject().GetComponent<Engine::Rigidbody>();
  if (!m_Collider || !m_Body) Engine::Log::Warn("Power-up '{}' lacks its collider or body", GetName());
  if (Engine::GameObject* burst = GetGameObject().FindDescendant("PickupBurst")) {
    m_PickupBurst = burst->GetComponent<PopBurst>();
    m_PickupPop = burst->GetComponent<BalloonPop>();
  }
  // Recorded before play can move the object; both the reset and the punch rely on it.
  m_Placement.Record(GetTransform());
}

void PowerUpBase::ResetValues() {
  StopAllCoroutines();
  // The punch's completion applies the effect: it must not fire after a reset.
  m_ScaleTween.Kill();
  m_IsUsed = false;
  if (m_Collider) m_Collider->SetEnabled(true);
  m_Placement.Restore(GetTransform());
  if (m_Body) m_Body->SetKinematic(true);
  GetGameObject().SetActive(true);
}

void PowerUpBase::ApplyPowerUp() {
  if (m_IsUsed) return;
  m_IsUsed = true;
  const GamePlayVariablesEditor& gamePlay = GameConfig::Instance().GamePlay;
  // Starts the punch from the designed scale, whatever the scale was before.
  GetTransform().SetLocalScale(m_Placement.m_OriginalScale);
  // The dart passes on instead of hitting a pick-up that is already spent.
  if (m_Collider) m_Collider->SetEnabled(false);
  SoundEffects::Play(gamePlay.PowerUpSound);
  AcknowledgePickup();
  m_ScaleTween.Kill();
  m_ScaleTween =
      Engine::Tweens::PunchScale(GetTransform(), gamePlay.PunchScaleValue, gamePlay.PunchScaleDuration,
                                 gamePlay.PunchScaleVibrato, gamePlay.PunchScaleElasticity)
          .OnComplete([this] { OnPunchComplete(); });
}

void PowerUpBase::AcknowledgePickup() {
  // Comes before the check below, so a pick-up without its burst parts still gives the tap.
  GameConfig::Instance().Haptics.PlayHaptic(BrindleSDKSlim::eHapticType::LightImpact);
  if (!m_PickupBurst || !m_PickupPop) return;
  // Plays on where it started while the power-up punches and hides.
  m_PickupPop->OnCalled(false);
  m_PickupBurst->Play(k_PickupColour, k_PickupStrength);
}

void PowerUpBase::OnPunchComplete() {
  // The effect runs while the object is still active, because subclasses read its transform and
  // children.
  OnPowerUp();
  GetGameObject().SetActive(false);
}

}  // namespace Popfall
