#pragma once

#include <functional>
#include <span>
#include <type_traits>
#include <utility>

#include "engine/Core/MathTypes.h"
#include "engine/Core/Object.h"
#include "engine/Tween/Tween.h"
#include "engine/Tween/TweenEnums.h"
#include "engine/Tween/TweenSequence.h"
#include "engine/Tween/TweenTrack.h"

namespace Engine {

class Transform;
class TweenManager;

// Entry points of the tween library, acting on the current world's tweens. Every new tween starts
// playing at the next tween pass. Without a world they log one line and return a dead handle.
class Tweens {
 public:
  // Tweens a value through a getter/setter pair: float, int / long long (rounded), Vector2,
  // Vector3, Vector4, Color or Quaternion (along the shortest arc).
  template <typename Getter, typename Setter, typename T>
  static Tween To(Getter&& i_Getter, Setter&& i_Setter, const T& i_End, float i_Duration) {
    using V = typename TrackValueOf<T>::Type;
    static_assert(std::is_constructible_v<TweenTrack, ValueTrack<V>>, "this type cannot be tweened");
    return Make(
        ValueTrack<V>{std::function<V()>(std::forward<Getter>(i_Getter)),
                      std::function<void(V)>(std::forward<Setter>(i_Setter)), V{}, static_cast<V>(i_End)},
        i_Duration, nullptr);
  }
  // A float from i_From to i_To, handed to i_Setter.
  static Tween Float(float i_From, float i_To, float i_Duration, std::function<void(float)> i_Setter);

  // Transform helpers; their target is the transform's object.
  static Tween Move(Transform& i_Transform, const Vector3& i_End, float i_Duration);
  static Tween MoveLocal(Transform& i_Transform, const Vector3& i_End, float i_Duration);
  static Tween Scale(Transform& i_Transform, const Vector3& i_End, float i_Duration);
  static Tween Rotate(Transform& i_Transform, const Vector3& i_EulerDegrees, float i_Duration,
                      eRotateMode i_Mode = eRotateMode::Fast);
  static Tween LocalRotate(Transform& i_Transform, const Vector3& i_EulerDegrees, float i_Duration,
                           eRotateMode i_Mode = eRotateMode::Fast);
  // Shakes around the start and comes back: i_Vibrato swings, i_Elasticity (0..1) how far the
  // swings go back past the start. Local scale, local position, local rotation (Euler degrees).
  static Tween PunchScale(Transform& i_Transform, const Vector3& i_Punch, float i_Duration,
                          int i_Vibrato = 10, float i_Elasticity = 1.f);
  static Tween PunchPosition(Transform& i_Transform, const Vector3& i_Punch, float i_Duration,
                             int i_Vibrato = 10, float i_Elasticity = 1.f);
  static Tween PunchRotation(Transform& i_Transform, const Vector3& i_Punch, float i_Duration,
                             int i_Vibrato = 10, float i_Elasticity = 1.f);
  // World position to i_End while y rises and falls by i_JumpPower, i_NumJumps times.
  static Tween Jump(Transform& i_Transform, const Vector3& i_End, float i_JumpPower, int i_NumJumps,
                    float i_Duration);

  static TweenSequence Sequence();
  // Calls i_Callback after i_Seconds, of real time unless told otherwise.
  static Tween DelayedCall(float i_Seconds, std::function<void()> i_Callback, bool i_IgnoreTimeScale = true);

  // Kills return how many tweens they killed; none completes unless i_Complete.
  static int Kill(const Object* i_Target, bool i_Complete = false);
  static int KillById(int i_Id, bool i_Complete = false);
  static int KillAll(bool i_Complete = false);
  // Spares the tweens whose id is listed.
  static int KillAll(bool i_Complete, std::span<const int> i_ExceptIds);
  static bool IsTweening(const Object* i_Target);
  static bool IsTweening(int i_Id);
  static int TotalPlaying();
  // Advances the tweens set to eUpdateType::Manual.
  static void ManualUpdate(float i_Delta, float i_UnscaledDelta);

 private:
  static TweenManager* Manager();
  static Tween Make(TweenTrack&& i_Track, float i_Duration, const Object* i_Target);
  static Tween RotateTo(Transform& i_Transform, const Vector3& i_Degrees, float i_Duration,
                        eRotateMode i_Mode, bool i_Local);
};

}  // namespace Engine
