#pragma once

#include <functional>

#include "engine/Core/MathTypes.h"
#include "engine/Tween/Ease.h"

namespace Engine {
class Transform;
}  // namespace Engine

namespace BrindleSDKSlim {

// One-shot tweens from a start value to an end value: each sets the start at once, then tweens
// to the end after i_Delay seconds over i_Time with i_EaseType, and calls i_ActionOnComplete
// (when given) at the end. A missing target does nothing; the tweens carry no id.
class TweenAnimations {
 public:
  using Action = std::function<void()>;

  static void Scale(Engine::Transform* i_Target, const Engine::Vector3& i_Start, const Engine::Vector3& i_End,
                    float i_Time, float i_Delay, Engine::Ease i_EaseType, Action i_ActionOnComplete = {});
  // World positions.
  static void Move(Engine::Transform* i_Target, const Engine::Vector3& i_Start, const Engine::Vector3& i_End,
                   float i_Time, float i_Delay, Engine::Ease i_EaseType, Action i_ActionOnComplete = {});
  static void MoveLocal(Engine::Transform* i_Target, const Engine::Vector3& i_Start,
                        const Engine::Vector3& i_End, float i_Time, float i_Delay, Engine::Ease i_EaseType,
                        Action i_ActionOnComplete = {});
  // From a rotation to Euler angles (degrees), along the shortest way.
  static void LocalRotate(Engine::Transform* i_Target, const Engine::Quaternion& i_Start,
                          const Engine::Vector3& i_End, float i_Time, float i_Delay, Engine::Ease i_EaseType,
                          Action i_ActionOnComplete = {});
};

}  // namespace BrindleSDKSlim
