/*
 * Runs a balloon from placement to pop. ResetValues rearms it with fresh health, income and play
 * area; after that a health change plays a layer burst when it crosses a whole number, and
 * depletion plays the final burst, pays out and takes the balloon off the level. Burst strength
 * comes from the health before the hit, which is updated only while the balloon survives.
 * FixedUpdate returns a strayed balloon to its original position and goes idle while the body
 * rests.
 */
#include "game/Gameplay/Targets/Balloon.h"

#include <algorithm>

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Core/Transform.h"
#include "engine/Math/Random.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Render/ParticleSystem.h"
#include "game/Config/GameConfig.h"
#include "game/Config/GameUtil.h"
#include "game/Gameplay/Board/BoardEvents.h"
#include "game/Gameplay/Board/Level.h"
#include "game/Gameplay/Targets/BalloonPainter.h"
#include "game/Gameplay/Targets/BalloonPop.h"
#include "game/Gameplay/Targets/CurrentLevelBoard.h"
#include "game/Gameplay/Targets/Health.h"
#include "game/Gameplay/Targets/PopBurst.h"
#include "game/Sound/GameSoundManager.h"
#include "sdk/Menus/Sound/eHapticType.h"
#include "game/Gameplay/Targets/EarnMessage.h"

namespace Popfall {

namespace {
// One physics step in this many checks the play area.
constexpr int k_BoundsCheckOdds = 15;
// How hard a layer's burst is next to the balloon's last, and how hard a big pop shakes the camera.
constexpr float k_LayerPopShare = 0.6f;
constexpr float k_BigPopImpact = 0.45f;
}  // namespace

void Balloon::SetRefs() {
  Obstacle::SetRefs();
  m_BalloonPainter = GetGameObject().GetComponent<BalloonPainter>();
  m_Body = GetGameObject().GetComponent<Engine::Rigidbody>();
  if (Engine::GameObject* model = GetGameObject().FindDescendant("Model")) {
    m_ModelParent = model;
    if (Engine::GameObject* regular = model->FindDescendant("RegularBalloon"))
      BalloonModels[eObstacles::RegularBalloon] = regular;
    if (Engine::GameObject* heart = model->FindDescendant("HeartBalloon"))
      BalloonModels[eObstacles::HeartBalloon] = heart;
  }
  if (Engine::GameObject* pop = GetGameObject().FindDescendant("BalloonExplosion")) {
    m_BalloonPopParticle = pop->GetComponent<Engine::ParticleSystem>();
    m_BalloonPop = pop->GetComponent<BalloonPop>();
    m_PopBurst = pop->GetComponent<PopBurst>();
  }
  // Only a warning, because the methods here check each of these for null and skip the part that
  // needs it.
  if (!m_Body || !m_BalloonPainter || !m_BalloonPopParticle || !m_BalloonPop || !m_PopBurst)
    Engine::Log::Warn("Balloon '{}' lacks its body, painter or pop effect", GetName());
}

void Balloon::ResetValues() {
  StopAllCoroutines();
  if (m_Body) m_Body->SetKinematic(true);
  if (m_BalloonPop) {
    // After an earlier pop the effect may still be detached, marked or switched off, so all three
    // are undone before the balloon is used again.
    m_BalloonPop->ReturnToParent();
    m_BalloonPop->MarkForDeath = false;
    m_BalloonPop->GetGameObject().SetActive(true);
  }
  m_Health->ResetHealth();
  m_HealthBeforeHit = m_Health->CurrentValue();
  // Cleared first, so that without a level or an area no bounds from an earlier placement remain;
  // FixedUpdate then goes idle.
  m_GameBounds.reset();
  if (Level* level = CurrentLevelBoard("Balloon::ResetValues"))
    if (Engine::BoxCollider* area = level->LevelArea()) m_GameBounds = area->GetBounds();
  // Must follow the health reset, as the curve is read at the starting health. Later hits do not
  // lower the income.
  m_Income =
      GameUtil::WholePart(GameConfig::Instance().GamePlay.BalloonIncome.Evaluate(m_Health->CurrentValue()));
  SetFramePassIdle(Engine::eFramePass::FixedUpdate, false);  // its play area may have changed
  GetGameObject().SetActive(true);
}

void Balloon::OnEnable() {
  Obstacle::OnEnable();
  // Counterpart of the idling in FixedUpdate: without it, a body that had once rested would not be
  // checked again until the next reset.
  if (m_Body)
    m_BodySubscriptions.Add(m_Body->woke, [this] { SetFramePassIdle(Engine::eFramePass::FixedUpdate, false); });
}

void Balloon::OnDisable() {
  m_BodySubscriptions.Clear();
  Obstacle::OnDisable();
}

void Balloon::SetInitialValues(const Engine::Vector3& i_OriginalPosition, float i_OriginalLife) {
  m_OriginalPosition = i_OriginalPosition;
  m_OriginalLife = i_OriginalLife;
}

// Reports the placement as it was set, not the present state, so a pushed or damaged balloon still
// gives its original position and life.
BalloonData Balloon::GetValues() const {
  BalloonData data;
  data.Position = m_OriginalPosition;
  data.Health = m_OriginalLife;
  return data;
}

void Balloon::SetPopColor(const Engine::Color& i_Color) {
  m_PopColour = i_Color;
  if (m_BalloonPopParticle) m_BalloonPopParticle->startColor = Engine::MinMaxColor(i_Color);
}

// Health 6 gives (6 - 1) / (11 - 1) = 0.5, which a layer burst scales to 0.3. The clamp keeps the
// result within 0..1 for health outside the range.
float Balloon::PopStrength() const {
  const float level = std::clamp(m_HealthBeforeHit, static_cast<float>(k_MinHealth), static_cast<float>(k_MaxHealth));
  return (level - static_cast<float>(k_MinHealth)) / static_cast<float>(k_MaxHealth - k_MinHealth);
}

void Balloon::PlayPopParticle(bool i_MarkForDeath) {
  if (!m_PopBurst || !m_BalloonPop) return;
  // A layer coming off is a smaller moment than the balloon going.
  m_PopBurst->Play(m_PopColour, i_MarkForDeath ? PopStrength() : PopStrength() * k_LayerPopShare);
  m_BalloonPop->OnCalled(i_MarkForDeath);
}

void Balloon::OnHealthChanged(float i_ChangeAmount, float i_CurrentValue) {
  // The change is signed: a drop from 4 to 3 arrives as -1, and 3 - (-1) gives back 4.
  const float before = i_CurrentValue - i_ChangeAmount;
  if (m_BalloonPainter) SetPopColor(m_BalloonPainter->CurrentColor());
  // Layers are whole numbers of health. Going from 3.4 to 3.1 stays on layer 3 and only flashes,
  // while 3.1 to 2.9 bursts.
  if (static_cast<int>(before) != static_cast<int>(i_CurrentValue)) {
    GameSoundManager::Instance().PlayBalloonPopSound();
    PlayPopParticle(false);
  }
  if (m_BalloonPainter) m_BalloonPainter->ApplyFlash();
  Obstacle::OnHealthChanged(i_ChangeAmount, i_CurrentValue);
  // Left alone on the depleting hit, so the final pop still sees the health before it. A balloon
  // popped straight from 7 keeps 7, which gives strength 0.6 and, being at least 6, a camera
  // shake.
  if (!m_Health->IsHealthDepleted()) m_HealthBeforeHit = m_Health->CurrentValue();
}

void Balloon::OnHealthBelowZero(int i_ExtraIncome) {
  // Once the painter has handled the depleting change, its previous colour is the one the balloon
  // last wore.
  if (m_BalloonPainter) SetPopColor(m_BalloonPainter->PreviousColor());
  PlayPopParticle(true);
  if (m_HealthBeforeHit >= static_cast<float>(k_BigPopHealth)) BoardEvents::OnImpact.Raise(k_BigPopImpact);
  BoardEvents::OnMoneyEarned.Raise(m_Income + i_ExtraIncome);
  ShowEarnMessage(m_Income + i_ExtraIncome, GetTransform().Position());
  GameConfig::Instance().Haptics.PlayHaptic(BrindleSDKSlim::eHapticType::MediumImpact);
  if (Level* level = CurrentLevelBoard("Balloon pop")) level->RemoveBalloon(this);
}

void Balloon::FixedUpdate() {
  // A sleeping balloon cannot have left the play area.
  if (!m_Body || m_Body->IsKinematic() || m_Body->IsSleeping() || !m_GameBounds) {
    // Stays out of the fixed update until the body's wake event or ResetValues turns idling off.
    SetFramePassIdle(Engine::eFramePass::FixedUpdate, true);
    return;
  }
  // Drawn separately for each balloon, so the checks of many balloons spread over the steps. A
  // stray one is caught after about 15 steps on average.
  if (Engine::Random::Global().Range(0, k_BoundsCheckOdds) != 0) return;
  if (m_GameBounds->Contains(GetTransform().Position())) return;
  GetTransform().SetPosition(m_OriginalPosition);
  // Without this the balloon would keep the speed that carried it out and could leave again at
  // once.
  m_Body->SetVelocity(Engine::Vector3{0.f});
}

void Balloon::SetHealth(int i_Health) {
  m_Health->SetValue(static_cast<float>(std::clamp(i_Health, k_MinHealth, k_MaxHealth)));
  UpdateScale();
}

// Exactly the variant whose enum value equals the number is shown; a number that matches none
// hides them all.
void Balloon::setObstacleModel(int i_Model) {
  for (auto& [kind, model] : BalloonModels) {
    if (!model) continue;
    // Our variants are flat pictures that the "Model" child already turns to the camera.
    model->SetActive(static_cast<int>(kind) == i_Model);
  }
}

}  // namespace Popfall
