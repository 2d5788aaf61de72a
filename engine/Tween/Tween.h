#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/Core/Object.h"
#include "engine/Math/AnimationCurve.h"
#include "engine/Tween/Ease.h"
#include "engine/Tween/TweenEnums.h"

namespace Engine {

class TweenManager;
struct TweenRecord;

// A handle to one tween. It stays safe to keep and call after the tween (or its world) is gone:
// every call on a dead handle does nothing. Setters chain; most take effect only before the tween
// starts (and before it is added to a sequence, which fixes its place and length).
class Tween {
 public:
  Tween() = default;
  Tween(TweenManager& i_Manager, const TweenRecord& i_Record);

  bool IsActive() const;   // alive: not killed, not completed with auto-kill
  bool IsPlaying() const;  // alive, not paused and not complete
  bool IsComplete() const;
  float Elapsed(bool i_IncludeLoops = true) const;    // seconds played, delay excluded
  float Duration(bool i_IncludeLoops = false) const;  // infinite for endless loops
  int CompletedLoops() const;

  // Kills without completing unless i_Complete; an endless tween is never completed.
  void Kill(bool i_Complete = false);
  void Complete();
  void Pause();
  void Play();
  // Back to the start values, delay included, and playing.
  void Restart();
  // Jumps to i_Time seconds (delay excluded) without callbacks; plays on from there only with
  // i_AndPlay, otherwise it stays paused there.
  void Goto(float i_Time, bool i_AndPlay = false);

  Tween& SetEase(Ease i_Ease);
  Tween& SetEase(const AnimationCurve& i_Curve);
  Tween& SetEase(std::function<float(float)> i_Ease);
  Tween& SetDelay(float i_Seconds);
  // 0 counts as 1, -1 (any negative) repeats forever.
  Tween& SetLoops(int i_Count, eLoopType i_Type = eLoopType::Restart);
  Tween& SetId(int i_Id);
  // Kill by target finds it, and it dies quietly once the object is destroyed.
  Tween& SetTarget(const Object* i_Target);
  Tween& SetUpdate(bool i_IndependentOfTimeScale);
  Tween& SetUpdate(eUpdateType i_Type, bool i_IndependentOfTimeScale = false);
  Tween& SetAutoKill(bool i_AutoKill);
  // The end value becomes an offset from the start value.
  Tween& SetRelative(bool i_Relative = true);
  Tween& OnStart(std::function<void()> i_Callback);
  Tween& OnUpdate(std::function<void()> i_Callback);
  Tween& OnComplete(std::function<void()> i_Callback);
  Tween& OnKill(std::function<void()> i_Callback);

  bool operator==(const Tween& i_Other) const {
    return m_Manager == i_Other.m_Manager && m_Slot == i_Other.m_Slot && m_Generation == i_Other.m_Generation;
  }

  // Sequences place other tweens' records.
  friend class TweenSequence;

 protected:
  TweenRecord* Resolve() const;
  TweenManager* Manager() const { return m_Manager; }

 private:
  TweenManager* m_Manager = nullptr;
  std::shared_ptr<ObjectLife> m_ManagerLife;
  std::uint32_t m_Slot = 0;
  std::uint32_t m_Generation = 0;
};

}  // namespace Engine
