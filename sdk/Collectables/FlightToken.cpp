/*
 * Flies a token along a tween sequence and pays what it carries when the flight ends, whatever
 * ends it. PlaceAt belongs before Fly, since the sequence starts from the current position. The
 * finished sequence, a disabled object and a missing rect all lead to Land, where m_IsFlying lets
 * one payment through per flight.
 */
#include "sdk/Collectables/FlightToken.h"

#include <utility>

#include "engine/Core/GameObject.h"
#include "engine/Tween/Tweens.h"
#include "engine/UI/RectTransform.h"
#include "sdk/Collectables/TokenFlight.h"
#include "sdk/Foundation/TweenIDsBase.h"

namespace BrindleSDKSlim {

void FlightToken::Awake() { m_RectTransform = GetGameObject().GetComponent<Engine::RectTransform>(); }

void FlightToken::OnDisable() {
  if (m_IsFlying) Land();
}

void FlightToken::PlaceAt(Engine::RectTransform& i_Spawn) {
  m_Sequence.Kill();
  Engine::Tweens::Kill(&GetGameObject());
  Engine::Transform& transform = GetTransform();
  transform.SetLocalRotation(glm::identity<Engine::Quaternion>());
  transform.SetLocalScale(Engine::Vector3(1.f));
  if (!m_RectTransform) return;
  m_RectTransform->SetSize(i_Spawn.Size());
  m_RectTransform->SetScreenPosition(i_Spawn.ScreenPosition());
}

void FlightToken::Fly(Engine::RectTransform& i_Target, eFlightAnimMode i_Mode, const LinearFlightData& i_Linear,
                      const BurstFlightData& i_Burst, LandedCallback i_OnLanded) {
  m_OnLanded = std::move(i_OnLanded);
  m_IsFlying = true;
  if (!m_RectTransform) {
    Land();
    return;
  }
  m_Sequence = TokenFlight::Build(*m_RectTransform, i_Target, i_Mode, i_Linear, i_Burst);
  // A game reset kills the running tweens; a flight carries money, so it flies on.
  m_Sequence.SetId(TweenIDsBase::NoKillOnReset);
  m_Sequence.SetTarget(&GetGameObject());
  m_Sequence.OnComplete([this] { Land(); });
}

void FlightToken::Land() {
  if (!m_IsFlying) return;
  // Cleared first: ReturnToPool may switch the object off, and OnDisable would then land the token
  // a second time.
  m_IsFlying = false;
  m_Sequence.Kill();
  const int value = CarriedValue();
  PayOut();
  // Moved out before the pool gets the token, so a flight started by its next user keeps its own
  // callback.
  LandedCallback landed = std::move(m_OnLanded);
  m_OnLanded = {};
  if (GetGameObject().ActiveInHierarchy()) ReturnToPool();  // else its pool is taking it already
  if (landed) landed(value);
}

}  // namespace BrindleSDKSlim
