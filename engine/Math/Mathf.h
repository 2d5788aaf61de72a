#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {

// Scalar helpers with the usual game-engine meanings.
struct Mathf {
  static constexpr float k_Pi = 3.14159265358979323846f;
  static constexpr float k_Deg2Rad = k_Pi / 180.f;
  static constexpr float k_Rad2Deg = 180.f / k_Pi;
  static constexpr float k_Infinity = std::numeric_limits<float>::infinity();

  template <typename T>
  static constexpr T Clamp(T i_Value, T i_Min, T i_Max) {
    return i_Value < i_Min ? i_Min : (i_Value > i_Max ? i_Max : i_Value);
  }
  static constexpr float Clamp01(float i_Value) { return Clamp(i_Value, 0.f, 1.f); }
  static constexpr float Lerp(float i_A, float i_B, float i_T) { return i_A + (i_B - i_A) * Clamp01(i_T); }
  static constexpr float LerpUnclamped(float i_A, float i_B, float i_T) { return i_A + (i_B - i_A) * i_T; }
  // Where i_Value lies between i_A and i_B, clamped to 0..1; 0 when the two are equal.
  static constexpr float InverseLerp(float i_A, float i_B, float i_Value) {
    return i_A == i_B ? 0.f : Clamp01((i_Value - i_A) / (i_B - i_A));
  }
  // i_Value mapped from the input range onto the output range, not clamped.
  static constexpr float Remap(float i_Value, float i_InMin, float i_InMax, float i_OutMin, float i_OutMax) {
    return i_InMin == i_InMax ? i_OutMin
                              : LerpUnclamped(i_OutMin, i_OutMax, (i_Value - i_InMin) / (i_InMax - i_InMin));
  }
  static float MoveTowards(float i_Current, float i_Target, float i_MaxDelta) {
    if (std::fabs(i_Target - i_Current) <= i_MaxDelta) return i_Target;
    return i_Current + std::copysign(i_MaxDelta, i_Target - i_Current);
  }
  // Critically damped approach of i_Target taking about i_SmoothTime; io_Velocity carries the
  // state between calls. Never overshoots the target.
  static float SmoothDamp(float i_Current, float i_Target, float& io_Velocity, float i_SmoothTime,
                          float i_DeltaTime, float i_MaxSpeed = k_Infinity);
  static bool Approximately(float i_A, float i_B) {
    return std::fabs(i_B - i_A) < std::max(1e-6f * std::max(std::fabs(i_A), std::fabs(i_B)),
                                           std::numeric_limits<float>::epsilon() * 8.f);
  }
  // 1 for zero and positive values, -1 for negative ones.
  static constexpr float Sign(float i_Value) { return i_Value >= 0.f ? 1.f : -1.f; }
  // i_T wrapped into 0..i_Length.
  static float Repeat(float i_T, float i_Length) {
    return Clamp(i_T - std::floor(i_T / i_Length) * i_Length, 0.f, i_Length);
  }
  // i_T going back and forth between 0 and i_Length.
  static float PingPong(float i_T, float i_Length) {
    return i_Length - std::fabs(Repeat(i_T, i_Length * 2.f) - i_Length);
  }
  // The shortest signed angle in degrees from i_Current to i_Target, in -180..180.
  static float DeltaAngle(float i_Current, float i_Target) {
    const float delta = Repeat(i_Target - i_Current, 360.f);
    return delta > 180.f ? delta - 360.f : delta;
  }
};

}  // namespace Engine
