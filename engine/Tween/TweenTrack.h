#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <utility>
#include <variant>

#include <glm/ext/quaternion_exponential.hpp>

#include "engine/Core/MathTypes.h"
#include "engine/Core/Transform.h"
#include "engine/Math/Color.h"

namespace Engine {

// How a tweened value moves from its start to its end. Tracks read their start value when the
// tween starts (after its delay), so chained tweens pick up where the previous one ended.
namespace TweenValueMath {

template <typename T>
T Blend(const T& i_From, const T& i_To, float i_T) {
  return i_From + (i_To - i_From) * i_T;
}
inline long long Blend(long long i_From, long long i_To, float i_T) {
  return i_From + std::llround(static_cast<double>(i_To - i_From) * i_T);
}
inline Quaternion Blend(const Quaternion& i_From, const Quaternion& i_To, float i_T) {
  return glm::slerp(i_From, i_To, i_T);
}

template <typename T>
T Add(const T& i_A, const T& i_B) {
  return i_A + i_B;
}
inline Quaternion Add(const Quaternion& i_A, const Quaternion& i_B) { return i_A * i_B; }

// Start and end of pass i_Pass of an incremental loop: each pass continues from the last end.
template <typename T>
std::pair<T, T> Shift(const T& i_Start, const T& i_End, int i_Pass) {
  const T step = (i_End - i_Start) * static_cast<float>(i_Pass);
  return {i_Start + step, i_End + step};
}
inline std::pair<long long, long long> Shift(long long i_Start, long long i_End, int i_Pass) {
  const long long step = (i_End - i_Start) * i_Pass;
  return {i_Start + step, i_End + step};
}
inline std::pair<Quaternion, Quaternion> Shift(const Quaternion& i_Start, const Quaternion& i_End,
                                               int i_Pass) {
  const Quaternion delta = glm::inverse(i_Start) * i_End;
  const Quaternion from = i_Start * glm::pow(delta, static_cast<float>(i_Pass));
  return {from, from * delta};
}

// Offset factor of a punch at eased progress i_T: i_Vibrato half-swings of linearly shrinking
// size, the ones past the start scaled by i_Elasticity; 0 at both ends.
inline float PunchShake(float i_T, int i_Vibrato, float i_Elasticity) {
  const int swings = std::max(i_Vibrato, 1);
  const float x = std::clamp(i_T, 0.f, 1.f) * static_cast<float>(swings);
  const int swing = std::min(static_cast<int>(x), swings - 1);
  const float size = static_cast<float>(swings - swing) / static_cast<float>(swings);
  const float side = swing % 2 == 0 ? 1.f : -std::clamp(i_Elasticity, 0.f, 1.f);
  return size * side * std::sin(std::numbers::pi_v<float> * (x - static_cast<float>(swing)));
}

}  // namespace TweenValueMath

// A getter/setter pair tweened from its start to an end value.
template <typename T>
struct ValueTrack {
  std::function<T()> getter;  // empty when the start is given up front
  std::function<void(T)> setter;
  T start{};
  T end{};

  void Capture(bool i_Relative) {
    if (getter) start = getter();
    if (i_Relative) end = TweenValueMath::Add(start, end);
  }
  void Apply(float i_Eased, float /*i_Raw*/, int i_Pass) const {
    if (i_Pass == 0) {
      setter(TweenValueMath::Blend(start, end, i_Eased));
      return;
    }
    const auto [from, to] = TweenValueMath::Shift(start, end, i_Pass);
    setter(TweenValueMath::Blend(from, to, i_Eased));
  }
};

// Shakes a vector around its start and brings it back.
struct PunchTrack {
  std::function<Vector3()> getter;
  std::function<void(Vector3)> setter;
  Vector3 start{0.f};
  Vector3 punch{0.f};
  int vibrato = 10;
  float elasticity = 1.f;

  void Capture(bool) { start = getter(); }
  void Apply(float i_Eased, float, int) const {
    setter(start + punch * TweenValueMath::PunchShake(i_Eased, vibrato, elasticity));
  }
};

// Moves a position to its end while its y rises and falls through `power`, `jumps` times.
struct JumpTrack {
  std::function<Vector3()> getter;
  std::function<void(Vector3)> setter;
  Vector3 start{0.f};
  Vector3 end{0.f};
  float power = 0.f;
  int jumps = 1;

  void Capture(bool i_Relative) {
    start = getter();
    if (i_Relative) end += start;
  }
  void Apply(float i_Eased, float i_Raw, int) const {
    const float x = std::clamp(i_Raw, 0.f, 1.f) * static_cast<float>(std::max(jumps, 1));
    const float hop = x - std::floor(x);
    Vector3 position = TweenValueMath::Blend(start, end, i_Eased);
    position.y += power * 4.f * hop * (1.f - hop);
    setter(position);
  }
};

// Turns a rotation about its own axes by Euler degrees (360 on one axis is a full turn), or
// punches it by them.
struct AxisRotationTrack {
  std::function<Quaternion()> getter;
  std::function<void(Quaternion)> setter;
  Quaternion start = glm::identity<Quaternion>();
  Vector3 degrees{0.f};
  bool punch = false;
  int vibrato = 10;
  float elasticity = 1.f;

  void Capture(bool) { start = getter(); }
  void Apply(float i_Eased, float, int i_Pass) const {
    const float amount = punch ? TweenValueMath::PunchShake(i_Eased, vibrato, elasticity)
                               : i_Eased + static_cast<float>(i_Pass);
    setter(start * Transform::EulerToQuaternion(degrees * amount));
  }
};

using TweenTrack = std::variant<std::monostate, ValueTrack<float>, ValueTrack<long long>, ValueTrack<Vector2>,
                                ValueTrack<Vector3>, ValueTrack<Vector4>, ValueTrack<Color>,
                                ValueTrack<Quaternion>, PunchTrack, JumpTrack, AxisRotationTrack>;

// The track type that tweens values of type T; numbers of any integer type share one track.
template <typename T>
struct TrackValueOf {
  using Type = T;
};
template <>
struct TrackValueOf<int> {
  using Type = long long;
};
template <>
struct TrackValueOf<long> {
  using Type = long long;
};

}  // namespace Engine
