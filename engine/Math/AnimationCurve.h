#pragma once

#include <cstddef>
#include <vector>

namespace Engine {

struct Keyframe {
  float time = 0.f;
  float value = 0.f;
  float inTangent = 0.f;
  float outTangent = 0.f;
};

// A keyframed curve: piecewise cubic Hermite through the keys with their in and out tangents,
// clamped to the first and last key's value outside the keys. No keys evaluates to 0.
class AnimationCurve {
 public:
  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Keyframe> i_Keys);

  static AnimationCurve Constant(float i_Value);
  static AnimationCurve Linear(float i_TimeStart, float i_ValueStart, float i_TimeEnd, float i_ValueEnd);
  static AnimationCurve EaseInOut(float i_TimeStart, float i_ValueStart, float i_TimeEnd, float i_ValueEnd);

  float Evaluate(float i_Time) const;
  void AddKey(const Keyframe& i_Key);  // keeps keys sorted by time
  // Room for i_Keys keys, so that assigning a curve of that size later allocates nothing.
  void Reserve(std::size_t i_Keys) { m_Keys.reserve(i_Keys); }
  const std::vector<Keyframe>& Keys() const { return m_Keys; }
  bool Empty() const { return m_Keys.empty(); }

 private:
  std::vector<Keyframe> m_Keys;
};

}  // namespace Engine
