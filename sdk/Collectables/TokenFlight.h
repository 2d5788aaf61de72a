#pragma once

#include "engine/Core/MathTypes.h"
#include "engine/Tween/TweenSequence.h"
#include "sdk/Config/FlightAnimData.h"

namespace Engine {
class RectTransform;
}  // namespace Engine

namespace BrindleSDKSlim {

// Builds the tween sequences that carry a token's rect to a counter, and draws the random points
// of bursts.
class TokenFlight {
 public:
  // The sequence of the mode (an empty one for an unknown mode); the token must already sit where
  // it starts.
  static Engine::TweenSequence Build(Engine::RectTransform& i_Token, Engine::RectTransform& i_Target,
                                     eFlightAnimMode i_Mode, const LinearFlightData& i_Linear,
                                     const BurstFlightData& i_Burst);
  // A random point of the ring [radius × (1 - thickness), radius], at an angle drawn in
  // [min, max] degrees when limited, else in [0, 360).
  static Engine::Vector2 RingPoint(float i_Radius, float i_Thickness, bool i_IsLimitAngle, float i_AngleMin,
                                   float i_AngleMax);
  // A random number in [i_Min, i_Max] from the decoration's own generator, so the game's seeded
  // sequence is never disturbed by animations.
  static float DecorationRange(float i_Min, float i_Max);
  // The anchored position that puts the token's pivot on the target's pivot.
  static Engine::Vector2 AnchoredPositionOver(Engine::RectTransform& i_Token, const Engine::RectTransform& i_Target);
};

}  // namespace BrindleSDKSlim
