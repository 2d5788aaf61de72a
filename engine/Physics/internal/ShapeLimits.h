#pragma once

#include <algorithm>

namespace Engine::ShapeLimits {

// Bullet's narrow phase degenerates on zero-sized shapes; keep every dimension above this.
constexpr float k_MinLength = 1e-4f;
inline float Length(float i_Value) { return std::max(i_Value, k_MinLength); }

}  // namespace Engine::ShapeLimits
