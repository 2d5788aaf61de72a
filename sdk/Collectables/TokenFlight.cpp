/*
 * Turns flight settings into a tween sequence that moves and resizes a token's rect. Build takes
 * the token's anchored position as the start, adds the steps of the chosen mode and closes both
 * modes with the same leg to the target. An appended step waits for those before it, while a
 * joined one runs beside the last appended step. End points are worked out during building, so a
 * target that moves afterwards is not followed.
 */
#include "sdk/Collectables/TokenFlight.h"

#include <cmath>

#include "engine/Math/Random.h"
#include "engine/Tween/Tweens.h"
#include "engine/UI/RectTransform.h"

namespace BrindleSDKSlim {

namespace {

constexpr float k_TokenFlightDegrees = 3.14159265f / 180.f;

// The static generator is made at the first draw and then kept, so later draws continue its
// sequence instead of restarting it.
Engine::Random& TokenFlightRandom() {
  static Engine::Random s_Random;
  return s_Random;
}

Engine::Tween TokenSizeTo(Engine::RectTransform& i_Token, Engine::Vector2 i_Size, float i_Duration,
                          Engine::Ease i_Ease) {
  // The tween can outlive the rect, so both lambdas hold a Ref and test it: with the rect gone,
  // the getter gives zero and the setter does nothing.
  Engine::Ref<Engine::RectTransform> token = i_Token;
  return Engine::Tweens::To([token] { return token ? token->Size() : Engine::Vector2(0.f); },
                            [token](Engine::Vector2 i_Value) {
                              if (token) token->SetSize(i_Value);
                            },
                            i_Size, i_Duration)
      .SetEase(i_Ease);
}

Engine::Tween TokenMoveTo(Engine::RectTransform& i_Token, Engine::Vector2 i_Position, float i_Duration,
                          Engine::Ease i_Ease) {
  Engine::Ref<Engine::RectTransform> token = i_Token;
  return Engine::Tweens::To([token] { return token ? token->AnchoredPosition() : Engine::Vector2(0.f); },
                            [token](Engine::Vector2 i_Value) {
                              if (token) token->SetAnchoredPosition(i_Value);
                            },
                            i_Position, i_Duration)
      .SetEase(i_Ease);
}

// The last leg of both modes: to the target's pivot, taking its size.
void AppendFinalLeg(Engine::TweenSequence& io_Sequence, Engine::RectTransform& i_Token,
                    Engine::RectTransform& i_Target, const TweenData& i_Final) {
  io_Sequence.Append(TokenSizeTo(i_Token, i_Target.Size(), i_Final.Duration, i_Final.Ease));
  // Joined with the same duration and ease, so the token reaches the target's size and its pivot
  // together.
  io_Sequence.Join(
      TokenMoveTo(i_Token, TokenFlight::AnchoredPositionOver(i_Token, i_Target), i_Final.Duration, i_Final.Ease));
}

}  // namespace

float TokenFlight::DecorationRange(float i_Min, float i_Max) { return TokenFlightRandom().Range(i_Min, i_Max); }

Engine::Vector2 TokenFlight::RingPoint(float i_Radius, float i_Thickness, bool i_IsLimitAngle, float i_AngleMin,
                                       float i_AngleMax) {
  const float degrees = i_IsLimitAngle ? DecorationRange(i_AngleMin, i_AngleMax) : DecorationRange(0.f, 360.f);
  // Radius 60 with thickness 0.5 draws between 30 and 60; thickness 0 leaves only the outer
  // circle.
  const float radius = DecorationRange(i_Radius * (1.f - i_Thickness), i_Radius);
  const float angle = degrees * k_TokenFlightDegrees;
  // Angle 0 points along x and 90 along y, so 90 degrees at radius 40 gives about (0, 40).
  return Engine::Vector2(std::cos(angle), std::sin(angle)) * radius;
}

Engine::Vector2 TokenFlight::AnchoredPositionOver(Engine::RectTransform& i_Token,
                                                  const Engine::RectTransform& i_Target) {
  const Engine::Vector2 kept = i_Token.AnchoredPosition();
  // The rect does the conversion itself: it is moved over the target, read and moved back, which
  // spares this code any maths about anchors and parents.
  i_Token.SetScreenPosition(i_Target.ScreenPosition());
  const Engine::Vector2 over = i_Token.AnchoredPosition();
  // Without this the token would already sit on the target before its flight began.
  i_Token.SetAnchoredPosition(kept);
  return over;
}

Engine::TweenSequence TokenFlight::Build(Engine::RectTransform& i_Token, Engine::RectTransform& i_Target,
                                         eFlightAnimMode i_Mode, const LinearFlightData& i_Linear,
                                         const BurstFlightData& i_Burst) {
  Engine::TweenSequence sequence = Engine::Tweens::Sequence();
  const Engine::Vector2 start = i_Token.AnchoredPosition();
  if (i_Mode == eFlightAnimMode::Linear) {
    const Engine::Vector2 offset(i_Linear.InitialMoveOffset.x, i_Linear.InitialMoveOffset.y);
    sequence.Append(TokenSizeTo(i_Token, Engine::Vector2(i_Linear.InitialSizeDeltaAmount),
                                i_Linear.InitialSizeDeltaDuration, i_Linear.InitialSizeDeltaEase));
    // The move borrows the size change's duration but keeps an ease of its own.
    sequence.Join(
        TokenMoveTo(i_Token, start + offset, i_Linear.InitialSizeDeltaDuration, i_Linear.InitialMoveEase));
    // Only the size changes here; the token rests at its offset point until the final leg.
    sequence.Append(TokenSizeTo(i_Token, Engine::Vector2(i_Linear.FinalSizeDeltaAmount),
                                i_Linear.FinalSizeDeltaDuration, i_Linear.FinalSizeDeltaEase));
    AppendFinalLeg(sequence, i_Token, i_Target, i_Linear.FinalAnimData);
  } else if (i_Mode == eFlightAnimMode::Burst) {
    // The fixed offset shifts the whole ring: from start (100, 50), ring point (0, 40) and offset
    // (10, 0) lead to (110, 90).
    const Engine::Vector2 thrown = RingPoint(i_Burst.BurstRadius, i_Burst.RadiusThickness, i_Burst.IsLimitAngle,
                                             i_Burst.AngleLimitMin, i_Burst.AngleLimitMax) +
                                   i_Burst.BurstOffset;
    sequence.Append(TokenSizeTo(i_Token, Engine::Vector2(i_Burst.BurstSizeDeltaAmount), i_Burst.BurstDuration,
                                i_Burst.BurstSizeDeltaEase));
    sequence.Join(TokenMoveTo(i_Token, start + thrown, i_Burst.BurstDuration, i_Burst.BurstMoveEase));
    // The token hangs at its thrown point for as long as this size change lasts.
    sequence.Append(TokenSizeTo(i_Token, Engine::Vector2(i_Burst.WaitSizeDeltaAmount),
                                i_Burst.WaitSizeDeltaDuration, i_Burst.WaitSizeDeltaEase));
    AppendFinalLeg(sequence, i_Token, i_Target, i_Burst.FinalAnimData);
  }
  return sequence;
}

}  // namespace BrindleSDKSlim
