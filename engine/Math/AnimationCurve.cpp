#include "engine/Math/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

bool EarlierKey(const Keyframe& i_A, const Keyframe& i_B) { return i_A.time < i_B.time; }

// Two keys at one time (or one key) make a jump, not a segment.
AnimationCurve TwoKeyCurve(float i_T0, float i_V0, float i_T1, float i_V1, float i_Tangent) {
  if (i_T0 == i_T1) return AnimationCurve({Keyframe{i_T0, i_V0, 0.f, 0.f}});
  return AnimationCurve({Keyframe{i_T0, i_V0, 0.f, i_Tangent}, Keyframe{i_T1, i_V1, i_Tangent, 0.f}});
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> i_Keys) : m_Keys(std::move(i_Keys)) {
  std::stable_sort(m_Keys.begin(), m_Keys.end(), EarlierKey);
}

AnimationCurve AnimationCurve::Constant(float i_Value) {
  return AnimationCurve({Keyframe{0.f, i_Value, 0.f, 0.f}});
}

AnimationCurve AnimationCurve::Linear(float i_TimeStart, float i_ValueStart, float i_TimeEnd,
                                      float i_ValueEnd) {
  const float slope =
      i_TimeStart == i_TimeEnd ? 0.f : (i_ValueEnd - i_ValueStart) / (i_TimeEnd - i_TimeStart);
  return TwoKeyCurve(i_TimeStart, i_ValueStart, i_TimeEnd, i_ValueEnd, slope);
}

AnimationCurve AnimationCurve::EaseInOut(float i_TimeStart, float i_ValueStart, float i_TimeEnd,
                                         float i_ValueEnd) {
  return TwoKeyCurve(i_TimeStart, i_ValueStart, i_TimeEnd, i_ValueEnd, 0.f);
}

void AnimationCurve::AddKey(const Keyframe& i_Key) {
  m_Keys.insert(std::upper_bound(m_Keys.begin(), m_Keys.end(), i_Key, EarlierKey), i_Key);
}

float AnimationCurve::Evaluate(float i_Time) const {
  if (m_Keys.empty()) return 0.f;
  // Written so that a NaN time reads as the start.
  if (!(i_Time > m_Keys.front().time)) return m_Keys.front().value;
  if (i_Time >= m_Keys.back().time) return m_Keys.back().value;

  const auto next =
      std::upper_bound(m_Keys.begin(), m_Keys.end(), Keyframe{i_Time, 0.f, 0.f, 0.f}, EarlierKey);
  const Keyframe& k1 = *next;
  const Keyframe& k0 = *(next - 1);
  if (std::isinf(k0.outTangent) || std::isinf(k1.inTangent)) return k0.value;

  const float h = k1.time - k0.time;
  const float s = (i_Time - k0.time) / h;
  const float s2 = s * s;
  const float s3 = s2 * s;
  const float m0 = k0.outTangent * h;
  const float m1 = k1.inTangent * h;
  return (2.f * s3 - 3.f * s2 + 1.f) * k0.value + (s3 - 2.f * s2 + s) * m0 +
         (-2.f * s3 + 3.f * s2) * k1.value + (s3 - s2) * m1;
}

}  // namespace Engine
