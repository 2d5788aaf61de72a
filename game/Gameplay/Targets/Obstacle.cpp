#include "game/Gameplay/Targets/Obstacle.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Render/Renderer.h"
#include "engine/Tween/Tweens.h"
#include "game/Config/GameConfig.h"
#include "game/Gameplay/Targets/Health.h"

namespace Popfall {

namespace {
constexpr float k_ScaleTweenTime = 0.4f;
}  // namespace

void Obstacle::SetRefs() {
  m_Health = GetGameObject().GetComponent<Health>();
  if (!m_Health) {
    Engine::Log::Warn("Obstacle '{}' has no Health; one was added", GetName());
    m_Health = GetGameObject().AddComponent<Health>();
  }
  m_MeshRenderer = GetGameObject().GetComponentInChildren<Engine::Renderer>(true);
}

void Obstacle::Awake() {
  SetRefs();
  // A pooled object wakes before it is placed: level 1 until the board sets its health, with no
  // tween that could outlive the placement.
  if (m_Health->CurrentValue() == 0.f) {
    m_Health->SetValue(1.f);
    UpdateScale();
  }
}

void Obstacle::OnEnable() {
  if (!m_Health) return;
  m_Subscriptions.Add(m_Health->OnHealthBelowZero, [this](int i_Extra) { OnHealthBelowZero(i_Extra); });
  m_Subscriptions.Add(m_Health->OnHealthChanged,
                      [this](float i_Change, float i_Current) { OnHealthChanged(i_Change, i_Current); });
}

void Obstacle::OnDisable() { m_Subscriptions.Clear(); }

void Obstacle::OnHealthChanged(float /*i_ChangeAmount*/, float i_CurrentValue) {
  if (!m_Health->IsHealthDepleted()) setObstacleHealth(i_CurrentValue);
}

void Obstacle::setObstacleHealth(float i_Health) {
  const GamePlayVariablesEditor& gamePlay = GameConfig::Instance().GamePlay;
  const ObstacleData* data = gamePlay.GetObstacleData(static_cast<int>(i_Health));
  if (!data) return;
  m_Health->SetValue(static_cast<float>(data->HealthAmount));
  Engine::Tweens::Kill(&GetGameObject());
  Engine::Tween scale = Engine::Tweens::Scale(GetTransform(), data->Scale, k_ScaleTweenTime);
  // An empty curve would hold the scale at its start.
  if (!gamePlay.BalloonScaleCurve.Empty()) scale.SetEase(gamePlay.BalloonScaleCurve);
}

void Obstacle::UpdateScale() {
  const ObstacleData* data =
      GameConfig::Instance().GamePlay.GetObstacleData(static_cast<int>(m_Health->CurrentValue()));
  if (!data) return;
  // A scale tween still running from an earlier hit would undo this.
  Engine::Tweens::Kill(&GetGameObject());
  GetTransform().SetLocalScale(data->Scale);
}

}  // namespace Popfall
