#include "engine/Math/Random.h"

#include <algorithm>
#include <cmath>

namespace Engine {

int Random::Range(int i_Min, int i_MaxExclusive) {
  if (i_MaxExclusive <= i_Min) return i_Min;
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(i_MaxExclusive) - i_Min);
  // Reject the top partial block of 2^32 so every value of the range is equally likely.
  const std::uint64_t limit = (std::uint64_t{1} << 32) - ((std::uint64_t{1} << 32) % span);
  std::uint64_t draw = NextUInt();
  while (draw >= limit) draw = NextUInt();
  return static_cast<int>(static_cast<std::int64_t>(i_Min) + static_cast<std::int64_t>(draw % span));
}

float Random::Value() {
  // 24 bits fill a float's mantissa exactly, so 0 and 1 are both reachable and the grid is even.
  return static_cast<float>(NextUInt() >> 8) / 16777215.f;
}

float Random::Range(float i_Min, float i_MaxInclusive) {
  const float lo = std::min(i_Min, i_MaxInclusive);
  const float hi = std::max(i_Min, i_MaxInclusive);
  const float v = i_Min + (i_MaxInclusive - i_Min) * Value();
  return std::clamp(v, lo, hi);  // rounding must not step outside the ends
}

Vector2 Random::InsideUnitCircle() {
  for (;;) {
    const Vector2 p(Range(-1.f, 1.f), Range(-1.f, 1.f));
    if (glm::dot(p, p) <= 1.f) return p;
  }
}

Vector3 Random::OnUnitSphere() {
  // Directions of points uniform in the ball are uniform on the sphere; tiny vectors are
  // rejected because normalising them loses precision.
  for (;;) {
    const Vector3 p(Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f));
    const float lengthSq = glm::dot(p, p);
    if (lengthSq <= 1.f && lengthSq > 1e-6f) return p / std::sqrt(lengthSq);
  }
}

Random& Random::Global() {
  static Random s_Global;
  return s_Global;
}

}  // namespace Engine
