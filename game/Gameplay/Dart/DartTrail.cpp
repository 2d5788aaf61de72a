/*
 * Drives the dart's trail renderer, with each change skipped when Awake found none. The resting
 * gradient is stored apart from the renderer, so SetLevel can change it during a boost and
 * FinishBoost then shows the new one.
 */
#include "game/Gameplay/Dart/DartTrail.h"

#include "engine/Core/GameObject.h"
#include "engine/Render/TrailRenderer.h"
#include "game/Config/GameConfig.h"
#include "game/Gameplay/Dart/DartLook.h"

namespace Popfall {

DartTrail::~DartTrail() = default;

Engine::TrailRenderer* DartTrail::TrailRenderer() const { return m_TrailRenderer.Get(); }

void DartTrail::Awake() {
  m_TrailRenderer = GetGameObject().GetComponentInChildren<Engine::TrailRenderer>(true);
  m_RestingColours = GameConfig::Instance().GamePlay.StandardDartTrail;
}

void DartTrail::OpenTrail() {
  if (!m_TrailRenderer) return;
  // Points left from an earlier position would otherwise join up with the new flight.
  m_TrailRenderer->Clear();
  m_TrailRenderer->SetEnabled(true);
}

void DartTrail::CloseTrail() {
  if (!m_TrailRenderer) return;
  m_TrailRenderer->Clear();
  m_TrailRenderer->SetEnabled(false);
}

void DartTrail::ActivateBoost() {
  m_IsBoosted = true;
  if (m_TrailRenderer) m_TrailRenderer->colorGradient = GameConfig::Instance().GamePlay.FastDartTrail;
}

void DartTrail::FinishBoost() {
  m_IsBoosted = false;
  if (m_TrailRenderer) m_TrailRenderer->colorGradient = m_RestingColours;
}

void DartTrail::SetLevel(int i_Level) {
  const DartLook& look = DartLook::ForLevel(i_Level);
  m_RestingColours = look.Trail(GameConfig::Instance().GamePlay.StandardDartTrail);
  if (!m_TrailRenderer) return;
  m_TrailRenderer->startWidth = look.trailWidth;
  m_TrailRenderer->time = look.trailSeconds;
  // Width and length change at once even in a boost; only the colours wait, so the fast gradient
  // is not overwritten.
  if (!m_IsBoosted) m_TrailRenderer->colorGradient = m_RestingColours;
}

}  // namespace Popfall
