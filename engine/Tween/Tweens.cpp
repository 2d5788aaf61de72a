/*
 * Builds tweens for the current world and forwards kills, queries and manual updates to that
 * world's TweenManager. The factories for values and transforms pack a getter, a setter and an end
 * value into a track and hand it to Make, which fills in a record owned by the manager and returns
 * a handle to it. Sequence creates its record directly, and DelayedCall uses a track that holds no
 * value. No state is kept here: the manager is looked up again on each call, so without a running
 * world the factories return a default handle and the counts are 0.
 */
#include "engine/Tween/Tweens.h"

#include <algorithm>

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Core/Transform.h"
#include "engine/Core/World.h"
#include "engine/Tween/TweenManager.h"

namespace Engine {
// Looked up afresh on each call, so no pointer to a manager outlives its world. Kills and queries
// come through here too, so even asking IsTweening without a world logs the warning.
TweenManager* Tweens::Manager() {
  World* world = World::CurrentOrNull();
  if (!world) {
    Log::Warn("Tweens: no world is running; tween not created");
    return nullptr;
  }
  return &world->Tweens();
}

// Index 0 of the track variant is the empty alternative that DelayedCall passes, and it makes the
// record a Callback; any other alternative makes it a Value. The index is read before the track is
// moved into the record.
Tween Tweens::Make(TweenTrack&& i_Track, float i_Duration, const Object* i_Target) {
  TweenManager* manager = Manager();
  if (!manager) return {};
  TweenRecord& record = manager->Create(i_Track.index() == 0 ? eTweenKind::Callback : eTweenKind::Value);
  record.settings.track = std::move(i_Track);
  // A negative duration becomes 0, and so does NaN, because std::max returns its first argument
  // when the comparison is false.
  record.settings.duration = std::max(0.f, i_Duration);
  Tween tween(*manager, record);
  if (i_Target) tween.SetTarget(i_Target);
  return tween;
}

// The getter is null because the start is already known. The transform helpers do the opposite:
// they supply a getter and leave a zero or identity start in the track.
Tween Tweens::Float(float i_From, float i_To, float i_Duration, std::function<void(float)> i_Setter) {
  return Make(ValueTrack<float>{nullptr, std::move(i_Setter), i_From, i_To}, i_Duration, nullptr);
}

// The lambdas hold a raw pointer to the transform, so it must stay alive for as long as the tween
// can call them. The target is the GameObject, so that is the pointer to pass to Kill or
// IsTweening, not the transform.
Tween Tweens::Move(Transform& i_Transform, const Vector3& i_End, float i_Duration) {
  Transform* t = &i_Transform;
  return Make(ValueTrack<Vector3>{[t] { return t->Position(); }, [t](Vector3 v) { t->SetPosition(v); },
                                  Vector3{0.f}, i_End},
              i_Duration, &t->GetGameObject());
}

Tween Tweens::MoveLocal(Transform& i_Transform, const Vector3& i_End, float i_Duration) {
  Transform* t = &i_Transform;
  return Make(ValueTrack<Vector3>{[t] { return t->LocalPosition(); },
                                  [t](Vector3 v) { t->SetLocalPosition(v); }, Vector3{0.f}, i_End},
              i_Duration, &t->GetGameObject());
}

// i_End is the final local scale, not a factor on the current one: from scale 2, an end of 3 gives
// 3, not 6.
Tween Tweens::Scale(Transform& i_Transform, const Vector3& i_End, float i_Duration) {
  Transform* t = &i_Transform;
  return Make(ValueTrack<Vector3>{[t] { return t->LocalScale(); }, [t](Vector3 v) { t->SetLocalScale(v); },
                                  Vector3{0.f}, i_End},
              i_Duration, &t->GetGameObject());
}

Tween Tweens::Rotate(Transform& i_Transform, const Vector3& i_EulerDegrees, float i_Duration,
                     eRotateMode i_Mode) {
  return RotateTo(i_Transform, i_EulerDegrees, i_Duration, i_Mode, false);
}

Tween Tweens::LocalRotate(Transform& i_Transform, const Vector3& i_EulerDegrees, float i_Duration,
                          eRotateMode i_Mode) {
  return RotateTo(i_Transform, i_EulerDegrees, i_Duration, i_Mode, true);
}

// i_Punch is an amount of swing, not an end value, so the track has no destination field.
Tween Tweens::PunchScale(Transform& i_Transform, const Vector3& i_Punch, float i_Duration, int i_Vibrato,
                         float i_Elasticity) {
  Transform* t = &i_Transform;
  return Make(PunchTrack{[t] { return t->LocalScale(); }, [t](Vector3 v) { t->SetLocalScale(v); },
                         Vector3{0.f}, i_Punch, i_Vibrato, i_Elasticity},
              i_Duration, &t->GetGameObject());
}

Tween Tweens::PunchPosition(Transform& i_Transform, const Vector3& i_Punch, float i_Duration, int i_Vibrato,
                            float i_Elasticity) {
  Transform* t = &i_Transform;
  return Make(PunchTrack{[t] { return t->LocalPosition(); }, [t](Vector3 v) { t->SetLocalPosition(v); },
                         Vector3{0.f}, i_Punch, i_Vibrato, i_Elasticity},
              i_Duration, &t->GetGameObject());
}

// Shares its track type with the LocalAxisAdd rotation, but sets the flag after the degrees and
// passes the vibrato and elasticity, which RotateTo leaves at their defaults.
Tween Tweens::PunchRotation(Transform& i_Transform, const Vector3& i_Punch, float i_Duration, int i_Vibrato,
                            float i_Elasticity) {
  Transform* t = &i_Transform;
  return Make(
      AxisRotationTrack{[t] { return t->LocalRotation(); }, [t](Quaternion q) { t->SetLocalRotation(q); },
                        glm::identity<Quaternion>(), i_Punch, true, i_Vibrato, i_Elasticity},
      i_Duration, &t->GetGameObject());
}

Tween Tweens::Jump(Transform& i_Transform, const Vector3& i_End, float i_JumpPower, int i_NumJumps,
                   float i_Duration) {
  Transform* t = &i_Transform;
  return Make(JumpTrack{[t] { return t->Position(); }, [t](Vector3 v) { t->SetPosition(v); }, Vector3{0.f},
                        i_End, i_JumpPower, i_NumJumps},
              i_Duration, &t->GetGameObject());
}

TweenSequence Tweens::Sequence() {
  TweenManager* manager = Manager();
  if (!manager) return {};
  TweenRecord& record = manager->Create(eTweenKind::Sequence);
  // Linear keeps the sequence's own time even, so an ease on the whole is not laid over the eases
  // of the tweens inside it.
  record.settings.ease = Ease::Linear;
  return TweenSequence(*manager, record);
}

// The track is empty and lasts 0 seconds, so the whole wait sits in the delay: with i_Seconds at 2
// the tween is delayed by 2, has nothing to play and completes, which runs the callback.
Tween Tweens::DelayedCall(float i_Seconds, std::function<void()> i_Callback, bool i_IgnoreTimeScale) {
  Tween call = Make(std::monostate{}, 0.f, nullptr);
  return call.SetDelay(i_Seconds).SetUpdate(i_IgnoreTimeScale).OnComplete(std::move(i_Callback));
}

int Tweens::Kill(const Object* i_Target, bool i_Complete) {
  TweenManager* manager = Manager();
  return manager ? manager->KillByTarget(i_Target, i_Complete) : 0;
}

int Tweens::KillById(int i_Id, bool i_Complete) {
  TweenManager* manager = Manager();
  return manager ? manager->KillById(i_Id, i_Complete) : 0;
}

// The empty list spares no id.
int Tweens::KillAll(bool i_Complete) { return KillAll(i_Complete, {}); }

int Tweens::KillAll(bool i_Complete, std::span<const int> i_ExceptIds) {
  TweenManager* manager = Manager();
  return manager ? manager->KillAll(i_Complete, i_ExceptIds) : 0;
}

bool Tweens::IsTweening(const Object* i_Target) {
  TweenManager* manager = Manager();
  return manager && manager->IsTweening(i_Target);
}

// A literal 0 selects this overload, since int is an exact match and a null pointer needs a
// conversion.
bool Tweens::IsTweening(int i_Id) {
  TweenManager* manager = Manager();
  return manager && manager->IsTweening(i_Id);
}

int Tweens::TotalPlaying() {
  TweenManager* manager = Manager();
  return manager ? manager->TotalPlaying() : 0;
}

void Tweens::ManualUpdate(float i_Delta, float i_UnscaledDelta) {
  if (TweenManager* manager = Manager()) manager->Update(i_Delta, i_UnscaledDelta, eUpdateType::Manual);
}

// i_Local picks which rotation is read and written, while i_Mode picks how the degrees are
// understood; the two are independent.
Tween Tweens::RotateTo(Transform& i_Transform, const Vector3& i_Degrees, float i_Duration, eRotateMode i_Mode,
                       bool i_Local) {
  Transform* t = &i_Transform;
  // Both lambdas copy t and i_Local, because they run long after this call has returned.
  std::function<Quaternion()> get = [t, i_Local] { return i_Local ? t->LocalRotation() : t->Rotation(); };
  std::function<void(Quaternion)> set = [t, i_Local](Quaternion q) {
    if (i_Local)
      t->SetLocalRotation(q);
    else
      t->SetRotation(q);
  };
  // The degrees stay as plain amounts here, so a turn of 360 about one axis is still 360. On the
  // path below they become a quaternion first, where 360 is the same orientation as 0 and 270 is
  // reached the short way, through -90.
  if (i_Mode == eRotateMode::LocalAxisAdd) {
    return Make(AxisRotationTrack{std::move(get), std::move(set), glm::identity<Quaternion>(), i_Degrees},
                i_Duration, &t->GetGameObject());
  }
  return Make(ValueTrack<Quaternion>{std::move(get), std::move(set), glm::identity<Quaternion>(),
                                     Transform::EulerToQuaternion(i_Degrees)},
              i_Duration, &t->GetGameObject());
}

}  // namespace Engine
