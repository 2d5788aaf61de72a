/*
 * Moves the engine's global time scale a configured fraction of the remaining distance per frame.
 */
#include "game/Input/TimeScaleHandler.h"

#include "engine/Core/Time.h"
#include "engine/Math/Mathf.h"
#include "game/Config/GameConfig.h"

namespace Popfall {

void TimeScaleHandler::OnEnable() { m_TargetTimeScale = 1.f; }

void TimeScaleHandler::SetScale(float i_TargetScale, bool i_Immediate) {
  m_TargetTimeScale = i_TargetScale;
  // Writing the engine's scale as well leaves Update no distance to ease over.
  if (i_Immediate) Engine::Time::SetTimeScale(i_TargetScale);
}

void TimeScaleHandler::Update() {
  const float change = GameConfig::Instance().GamePlay.TimeScaleChange;
  // With a fraction of 0.5, going from 1 to 2 passes 1.5, then 1.75.
  Engine::Time::SetTimeScale(Engine::Mathf::Lerp(Engine::Time::TimeScale(), m_TargetTimeScale, change));
}

}  // namespace Popfall
