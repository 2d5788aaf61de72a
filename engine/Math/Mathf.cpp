#include "engine/Math/Mathf.h"

namespace Engine {

float Mathf::SmoothDamp(float i_Current, float i_Target, float& io_Velocity, float i_SmoothTime,
                        float i_DeltaTime, float i_MaxSpeed) {
  // Closed-form approximation of a critically damped spring (Game Programming Gems 4, 1.10).
  const float smoothTime = std::max(0.0001f, i_SmoothTime);
  const float omega = 2.f / smoothTime;
  const float x = omega * i_DeltaTime;
  const float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float maxChange = i_MaxSpeed * smoothTime;
  const float change = Clamp(i_Current - i_Target, -maxChange, maxChange);
  const float target = i_Current - change;
  const float temp = (io_Velocity + omega * change) * i_DeltaTime;
  io_Velocity = (io_Velocity - omega * temp) * decay;
  float result = target + (change + temp) * decay;
  // Arriving past the original target would overshoot: stop on it instead.
  if ((i_Target - i_Current > 0.f) == (result > i_Target)) {
    result = i_Target;
    io_Velocity = 0.f;
  }
  return result;
}

}  // namespace Engine
