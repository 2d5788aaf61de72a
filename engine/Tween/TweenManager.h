#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/Core/Object.h"
#include "engine/Tween/TweenRecord.h"

namespace Engine {

// Runs every live tween of one world; advanced once per frame in the frame's tween pass.
// Records live in a pool (a deque, so references stay valid while callbacks create tweens) and
// are reused, so a steady game loop allocates nothing once warm.
class TweenManager {
 public:
  TweenManager();
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  // A tween pass of the tweens driven by i_Type: scaled tweens advance by i_ScaledDelta,
  // time-independent ones by i_UnscaledDelta.
  void Update(float i_ScaledDelta, float i_UnscaledDelta, eUpdateType i_Type = eUpdateType::Normal);

  // A fresh record from the pool; it plays from the next tween pass on.
  TweenRecord& Create(eTweenKind i_Kind);
  // The live record of a handle, or null once that tween died.
  TweenRecord* Find(std::uint32_t i_Slot, std::uint32_t i_Generation);
  // Cleared when the manager goes away, so handles outliving it stay safe.
  const std::shared_ptr<ObjectLife>& Life() const { return m_Life; }

  // Operations behind the handles; nested tweens are driven by their sequence and ignore
  // Complete, Restart, Goto, Pause and Play.
  void Kill(TweenRecord& io_Tween, bool i_Complete);
  void Complete(TweenRecord& io_Tween);
  void Restart(TweenRecord& io_Tween);
  void Goto(TweenRecord& io_Tween, float i_Time, bool i_AndPlay);
  // Places i_Child in i_Sequence at i_Start seconds; false (and one log line) when either has
  // started, the child already belongs to a sequence, or it would contain itself.
  bool AddToSequence(TweenRecord& io_Sequence, TweenRecord& io_Child, double i_Start);

  // Kill by target finds the tween by this target from now on.
  void SetTarget(TweenRecord& io_Tween, const Object* i_Target);
  int KillByTarget(const Object* i_Target, bool i_Complete);
  int KillById(int i_Id, bool i_Complete);
  int KillAll(bool i_Complete, std::span<const int> i_ExceptIds = {});
  bool IsTweening(const Object* i_Target) const;
  bool IsTweening(int i_Id) const;
  int TotalPlaying() const;

 private:
  struct Progress {
    int pass = 0;
    float fraction = 0.f;
    bool finished = false;
  };

  bool Drive(TweenRecord& io_Tween, double i_Elapsed, bool i_Fire);
  static Progress ProgressAt(const TweenSettings& i_Settings, double i_Local);
  bool ApplyAt(TweenRecord& io_Tween, int i_Pass, float i_Fraction, bool i_Fire);
  bool DriveSequence(TweenRecord& io_Sequence, int i_Pass, float i_Fraction, bool i_Fire);
  bool DriveChildren(TweenRecord& io_Sequence, double i_Position, bool i_Fire);
  void Rewind(TweenRecord& io_Tween);
  float EaseAt(const TweenRecord& i_Tween, float i_T) const;
  void Capture(TweenRecord& io_Tween);
  bool Invoke(TweenRecord& io_Tween, std::function<void()> TweenSettings::*i_Callback);
  bool DropIfTargetGone(TweenRecord& io_Tween);
  void Terminate(TweenRecord& io_Tween, bool i_Quiet);
  void RewindChildren(TweenRecord& io_Sequence);
  TweenRecord* Child(const SequenceChild& i_Child);
  template <typename Match>
  int KillMatching(bool i_Complete, Match i_Match);
  void Compact();

  // A live record with a target, ordered by target, then slot.
  struct TargetedTween {
    const Object* target;
    std::uint32_t slot;
    bool operator<(const TargetedTween& i_Other) const {
      if (target != i_Other.target) return std::less<const Object*>{}(target, i_Other.target);
      return slot < i_Other.slot;
    }
  };
  std::vector<std::uint32_t>::iterator FindLive(std::uint32_t i_Slot);
  std::vector<TargetedTween>::iterator FindTargeted(const Object* i_Target, std::uint32_t i_Slot);

  std::deque<TweenRecord> m_Records;
  std::vector<std::uint32_t> m_Free;
  // Every live record, nested ones too, by ascending slot: kills walk this short, dense list,
  // not the pool.
  std::vector<std::uint32_t> m_Live;
  // The live records that have a target: a kill by target walks only that target's run, in the
  // same (ascending slot) order.
  std::vector<TargetedTween> m_Targeted;
  std::vector<std::uint32_t> m_Active;          // top-level tweens, in creation order
  std::vector<std::uint32_t> m_PendingRelease;  // killed, back to the pool after the pass
  std::shared_ptr<ObjectLife> m_Life;
  bool m_Updating = false;
};

}  // namespace Engine
