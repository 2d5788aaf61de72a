#include "game/Gameplay/Dart/DartTrail.h"

#include "engine/Core/GameObject.h"
#include "engine/Render/TrailRenderer.h"
#include "game/Config/GameConfig.h"

namespace Popfall {

DartTrail::~DartTrail() = default;

Engine::TrailRenderer* DartTrail::TrailRenderer() const { return m_TrailRenderer.Get(); }

void DartTrail::Awake() {
  m_TrailRenderer = GetGameObject().GetComponentInChildren<Engine::TrailRenderer>(true);
}

void DartTrail::OpenTrail() {
  if (!m_TrailRenderer) return;
  m_TrailRenderer->Clear();
  m_TrailRenderer->SetEnabled(true);
}

void DartTrail::CloseTrail() {
  if (!m_TrailRenderer) return;
  m_TrailRenderer->Clear();
  m_TrailRenderer->SetEnabled(false);
}

void DartTrail::ActivateBoost() {
  if (m_TrailRenderer) m_TrailRenderer->colorGradient = GameConfig::Instance().GamePlay.FastDartTrail;
}

void DartTrail::FinishBoost() {
  if (m_TrailRenderer) m_TrailRenderer->colorGradient = GameConfig::Instance().GamePlay.StandardDartTrail;
}

}  // namespace Popfall
