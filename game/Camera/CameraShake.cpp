/*
 * Turns board impacts into a fading wobble of the camera's draw offset. While enabled, an impact
 * event reaches Shake, which only records a strength and restarts the clock. LateUpdate then
 * advances that clock and writes the offset through Apply. A strength of zero means idle, and
 * LateUpdate returns at once.
 */
#include "game/Camera/CameraShake.h"

#include <algorithm>
#include <cmath>

#include "engine/Core/GameObject.h"
#include "engine/Core/Time.h"
#include "engine/Render/Camera.h"
#include "game/Config/GameConfig.h"
#include "game/Gameplay/Board/BoardEvents.h"

namespace Popfall {

namespace {
// Two unrelated frequencies (Hz, as angular rates) so the camera wobbles rather than swings.
constexpr float k_ShakeRateX = 53.f;
constexpr float k_ShakeRateY = 41.f;
constexpr float k_ShakePhaseY = 1.3f;
}  // namespace

void CameraShake::Awake() { m_Camera = GetGameObject().GetComponent<Engine::Camera>(); }

void CameraShake::OnEnable() {
  m_Subscriptions.Add(BoardEvents::OnImpact, [this](float i_Strength) { Shake(i_Strength); });
}

void CameraShake::OnDisable() {
  m_Subscriptions.Clear();
  m_Strength = 0.f;
  Apply(Engine::Vector2{0.f});
}

void CameraShake::Shake(float i_Strength) {
  const float strength = std::clamp(i_Strength, 0.f, 1.f);
  const CameraVariablesEditor& config = GameConfig::Instance().Camera;
  if (config.ShakeAmplitude <= 0.f || config.ShakeSeconds <= 0.f) return;
  // What is left of the running shake, faded linearly: strength 0.8 halfway through leaves 0.4, so
  // a new impact of 0.4 is dropped while 0.5 restarts the clock.
  const float left = m_Strength * (1.f - m_Elapsed / config.ShakeSeconds);
  if (strength <= left) return;
  m_Strength = strength;
  m_Elapsed = 0.f;
}

void CameraShake::LateUpdate() {
  if (m_Strength <= 0.f) return;
  const CameraVariablesEditor& config = GameConfig::Instance().Camera;
  // Unscaled time keeps the shake's length the same when the game's time scale changes.
  m_Elapsed += Engine::Time::UnscaledDeltaTime();
  const float fade = config.ShakeSeconds > 0.f ? 1.f - m_Elapsed / config.ShakeSeconds : 0.f;
  if (fade <= 0.f) {
    m_Strength = 0.f;
    Apply(Engine::Vector2{0.f});
    return;
  }
  // Squared, so the shake dies away smoothly instead of stopping.
  const float amplitude = config.ShakeAmplitude * m_Strength * fade * fade;
  Apply(Engine::Vector2{amplitude * std::sin(m_Elapsed * k_ShakeRateX),
                        amplitude * std::sin(m_Elapsed * k_ShakeRateY + k_ShakePhaseY)});
}

void CameraShake::Apply(const Engine::Vector2& i_Offset) {
  if (m_Camera) m_Camera->SetDrawOffset(i_Offset);
}

}  // namespace Popfall
