/*
 * Each helper checks its target, writes the start value, builds the tween and passes it to Finish
 * for the delay, easing and callback. No tween is returned, so a caller learns of the end only
 * through i_ActionOnComplete.
 */
#include "sdk/Menus/Tweens/TweenAnimations.h"

#include <utility>

#include "engine/Core/Transform.h"
#include "engine/Tween/Tweens.h"

namespace BrindleSDKSlim {

namespace {

void Finish(Engine::Tween i_Tween, float i_Delay, Engine::Ease i_EaseType,
            TweenAnimations::Action i_OnComplete) {
  i_Tween.SetDelay(i_Delay).SetEase(i_EaseType);
  // An empty function is not registered, because calling an empty std::function throws.
  if (i_OnComplete) i_Tween.OnComplete(std::move(i_OnComplete));
}

}  // namespace

void TweenAnimations::Scale(Engine::Transform* i_Target, const Engine::Vector3& i_Start,
                            const Engine::Vector3& i_End, float i_Time, float i_Delay,
                            Engine::Ease i_EaseType, Action i_ActionOnComplete) {
  if (!i_Target) return;
  // Written before the delay begins: with a delay of 0.5 and a time of 1, the start scale shows at
  // once, the change begins at 0.5 s and the callback comes at 1.5 s.
  i_Target->SetLocalScale(i_Start);
  Finish(Engine::Tweens::Scale(*i_Target, i_End, i_Time), i_Delay, i_EaseType, std::move(i_ActionOnComplete));
}

void TweenAnimations::Move(Engine::Transform* i_Target, const Engine::Vector3& i_Start,
                           const Engine::Vector3& i_End, float i_Time, float i_Delay, Engine::Ease i_EaseType,
                           Action i_ActionOnComplete) {
  if (!i_Target) return;
  i_Target->SetPosition(i_Start);
  Finish(Engine::Tweens::Move(*i_Target, i_End, i_Time), i_Delay, i_EaseType, std::move(i_ActionOnComplete));
}

void TweenAnimations::MoveLocal(Engine::Transform* i_Target, const Engine::Vector3& i_Start,
                                const Engine::Vector3& i_End, float i_Time, float i_Delay,
                                Engine::Ease i_EaseType, Action i_ActionOnComplete) {
  if (!i_Target) return;
  i_Target->SetLocalPosition(i_Start);
  Finish(Engine::Tweens::MoveLocal(*i_Target, i_End, i_Time), i_Delay, i_EaseType,
         std::move(i_ActionOnComplete));
}

void TweenAnimations::LocalRotate(Engine::Transform* i_Target, const Engine::Quaternion& i_Start,
                                  const Engine::Vector3& i_End, float i_Time, float i_Delay,
                                  Engine::Ease i_EaseType, Action i_ActionOnComplete) {
  if (!i_Target) return;
  i_Target->SetLocalRotation(i_Start);
  // Fast takes the shorter way round: from 0 to 350 degrees on one axis it turns back by 10, and
  // 360 gives no visible turn.
  Finish(Engine::Tweens::LocalRotate(*i_Target, i_End, i_Time, Engine::eRotateMode::Fast), i_Delay,
         i_EaseType, std::move(i_ActionOnComplete));
}

}  // namespace BrindleSDKSlim
