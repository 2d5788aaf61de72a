#pragma once

#include <functional>

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Tween/TweenSequence.h"
#include "sdk/Config/FlightAnimData.h"

namespace Engine {
class RectTransform;
}  // namespace Engine

namespace BrindleSDKSlim {

// A pooled icon that flies from where a reward was given to a counter and pays its share when it
// lands. A token taken away before it lands (its pool reclaims it, its object is switched off)
// lands at once, so no share is ever lost.
class FlightToken : public Engine::Component {
 public:
  using LandedCallback = std::function<void(int i_Value)>;

  bool IsFlying() const { return m_IsFlying; }
  Engine::RectTransform* RectTransform() const { return m_RectTransform.Get(); }

  void Awake() override;
  void OnDisable() override;

  // Flies to i_Target's pivot, taking its size, in the mode's way; then lands.
  void Fly(Engine::RectTransform& i_Target, eFlightAnimMode i_Mode, const LinearFlightData& i_Linear,
           const BurstFlightData& i_Burst, LandedCallback i_OnLanded);

 protected:
  // Kills the running flight and puts the token on the spawn rect's screen point with its size,
  // unturned and at scale 1.
  void PlaceAt(Engine::RectTransform& i_Spawn);
  // What the token carries; paid by PayOut when it lands.
  virtual int CarriedValue() const = 0;
  virtual void PayOut() = 0;
  // Gives the object back to its pool.
  virtual void ReturnToPool() = 0;

  Engine::Ref<Engine::RectTransform> m_RectTransform;
  Engine::TweenSequence m_Sequence;

 private:
  void Land();

  bool m_IsFlying = false;
  LandedCallback m_OnLanded;
};

}  // namespace BrindleSDKSlim
