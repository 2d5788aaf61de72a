#include "engine/Tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <type_traits>
#include <utility>
#include <variant>

#include "engine/Core/Log.h"

namespace Engine {
namespace {

// Frame times summed in floating point land a hair short of round numbers (30 frames of 1/60 s
// are not quite 0.5 s); boundaries closer than this count as reached.
constexpr double k_Epsilon = 1e-6;
// A pooled record serves whatever tween comes next: it gets room for a typical easing curve and
// sequence up front, so it does not grow on its first such use deep into play.
constexpr std::size_t k_ReservedCurveKeys = 4;
constexpr std::size_t k_ReservedChildren = 8;

bool IsBackward(const TweenSettings& i_Settings, int i_Pass) {
  return i_Settings.loopType == eLoopType::Yoyo && i_Pass % 2 == 1;
}

}  // namespace

TweenManager::TweenManager() : m_Life(std::make_shared<ObjectLife>()) {}

TweenManager::~TweenManager() { m_Life->alive = false; }

void TweenManager::Update(float i_ScaledDelta, float i_UnscaledDelta, eUpdateType i_Type) {
  if (m_Updating) {
    Log::Warn("TweenManager::Update called from inside the tween pass; ignored");
    return;
  }
  m_Updating = true;
  // Tweens created by callbacks during the pass land past `count` and start next pass.
  const std::size_t count = m_Active.size();
  for (std::size_t i = 0; i < count; ++i) {
    TweenRecord& tween = m_Records[m_Active[i]];
    TweenSettings& s = tween.settings;
    if (!tween.alive || s.parent != k_NoTweenSlot || s.updateType != i_Type || DropIfTargetGone(tween) ||
        !s.playing)
      continue;
    Drive(tween, s.elapsed + (s.ignoreTimeScale ? i_UnscaledDelta : i_ScaledDelta), true);
  }
  m_Updating = false;
  Compact();
}

TweenRecord& TweenManager::Create(eTweenKind i_Kind) {
  std::uint32_t slot;
  if (!m_Free.empty()) {
    slot = m_Free.back();
    m_Free.pop_back();
  } else {
    slot = static_cast<std::uint32_t>(m_Records.size());
    TweenRecord& fresh = m_Records.emplace_back();
    fresh.slot = slot;
    fresh.curve.Reserve(k_ReservedCurveKeys);
    fresh.children.reserve(k_ReservedChildren);
  }
  TweenRecord& tween = m_Records[slot];
  tween.alive = true;
  tween.settings.kind = i_Kind;
  m_Live.insert(FindLive(slot), slot);
  m_Active.push_back(slot);
  return tween;
}

TweenRecord* TweenManager::Find(std::uint32_t i_Slot, std::uint32_t i_Generation) {
  if (i_Slot >= m_Records.size()) return nullptr;
  TweenRecord& tween = m_Records[i_Slot];
  return tween.alive && tween.generation == i_Generation ? &tween : nullptr;
}

// A tween whose target is destroyed must not touch it again, even to complete.
bool TweenManager::DropIfTargetGone(TweenRecord& io_Tween) {
  if (!io_Tween.TargetGone()) return false;
  Terminate(io_Tween, true);
  return true;
}

void TweenManager::Kill(TweenRecord& io_Tween, bool i_Complete) {
  if (DropIfTargetGone(io_Tween)) return;
  const std::uint32_t generation = io_Tween.generation;
  if (i_Complete) Complete(io_Tween);
  if (io_Tween.alive && io_Tween.generation == generation) Terminate(io_Tween, false);
}

void TweenManager::Complete(TweenRecord& io_Tween) {
  const TweenSettings& s = io_Tween.settings;
  // An endless tween has no end to jump to.
  if (s.parent != k_NoTweenSlot || s.RepeatsForever() || DropIfTargetGone(io_Tween)) return;
  Drive(io_Tween, s.Span(), true);
}

void TweenManager::Restart(TweenRecord& io_Tween) {
  if (io_Tween.settings.parent != k_NoTweenSlot || DropIfTargetGone(io_Tween)) return;
  Rewind(io_Tween);
  io_Tween.settings.playing = true;
}

void TweenManager::Goto(TweenRecord& io_Tween, float i_Time, bool i_AndPlay) {
  TweenSettings& s = io_Tween.settings;
  if (s.parent != k_NoTweenSlot || DropIfTargetGone(io_Tween)) return;
  const double elapsed = s.delay + std::max(0.0, static_cast<double>(i_Time));
  if (elapsed < s.elapsed) Rewind(io_Tween);
  const std::uint32_t generation = io_Tween.generation;
  Drive(io_Tween, elapsed, false);
  if (io_Tween.generation != generation) return;
  // Reaching the end this way completes it, callbacks and all, at the next pass.
  s.complete = false;
  s.playing = i_AndPlay;
}

bool TweenManager::AddToSequence(TweenRecord& io_Sequence, TweenRecord& io_Child, double i_Start) {
  TweenSettings& seq = io_Sequence.settings;
  TweenSettings& child = io_Child.settings;
  if (seq.started || seq.elapsed > 0.0) {
    Log::Warn("Tween: cannot add to a sequence that has already started");
    return false;
  }
  if (child.parent != k_NoTweenSlot || child.started || child.elapsed > 0.0) {
    Log::Warn("Tween: only a tween that has not started and is in no sequence can be added");
    return false;
  }
  for (std::uint32_t up = io_Sequence.slot; up != k_NoTweenSlot; up = m_Records[up].settings.parent) {
    if (up == io_Child.slot) {
      Log::Warn("Tween: a sequence cannot contain itself");
      return false;
    }
  }
  if (child.RepeatsForever()) {
    Log::Warn("Tween: endless loops are not allowed inside a sequence; playing it once");
    child.loops = 1;
  }
  child.parent = io_Sequence.slot;
  io_Sequence.children.push_back({io_Child.slot, io_Child.generation, i_Start});
  seq.duration = std::max(seq.duration, i_Start + child.Span());
  seq.lastAddedStart = i_Start;
  return true;
}

std::vector<std::uint32_t>::iterator TweenManager::FindLive(std::uint32_t i_Slot) {
  return std::lower_bound(m_Live.begin(), m_Live.end(), i_Slot);
}

std::vector<TweenManager::TargetedTween>::iterator TweenManager::FindTargeted(const Object* i_Target,
                                                                              std::uint32_t i_Slot) {
  return std::lower_bound(m_Targeted.begin(), m_Targeted.end(), TargetedTween{i_Target, i_Slot});
}

void TweenManager::SetTarget(TweenRecord& io_Tween, const Object* i_Target) {
  const Object* previous = io_Tween.settings.target;
  if (previous) m_Targeted.erase(FindTargeted(previous, io_Tween.slot));
  if (i_Target) m_Targeted.insert(FindTargeted(i_Target, io_Tween.slot), {i_Target, io_Tween.slot});
  io_Tween.settings.target = i_Target;
  io_Tween.settings.targetLife = i_Target ? i_Target->GetLife() : nullptr;
}

int TweenManager::KillByTarget(const Object* i_Target, bool i_Complete) {
  if (!i_Target) return 0;
  // The target's live slots below the pool's size at the call, in ascending order. Callbacks of
  // a kill may kill, create or retarget tweens, so after each kill the walk finds its place again.
  int killed = 0;
  const std::size_t count = m_Records.size();
  for (auto it = FindTargeted(i_Target, 0);
       it != m_Targeted.end() && it->target == i_Target && it->slot < count;) {
    const std::uint32_t slot = it->slot;
    Kill(m_Records[slot], i_Complete);
    ++killed;
    it = FindTargeted(i_Target, slot + 1);
  }
  return killed;
}

int TweenManager::KillById(int i_Id, bool i_Complete) {
  return KillMatching(i_Complete, [&](const TweenSettings& s) { return s.id == i_Id; });
}

int TweenManager::KillAll(bool i_Complete, std::span<const int> i_ExceptIds) {
  return KillMatching(i_Complete, [&](const TweenSettings& s) {
    return !s.id || std::find(i_ExceptIds.begin(), i_ExceptIds.end(), *s.id) == i_ExceptIds.end();
  });
}

bool TweenManager::IsTweening(const Object* i_Target) const {
  if (!i_Target) return false;
  const auto it = std::lower_bound(m_Targeted.begin(), m_Targeted.end(), TargetedTween{i_Target, 0});
  return it != m_Targeted.end() && it->target == i_Target;
}

bool TweenManager::IsTweening(int i_Id) const {
  return std::any_of(m_Active.begin(), m_Active.end(), [&](std::uint32_t slot) {
    const TweenRecord& t = m_Records[slot];
    return t.alive && t.settings.parent == k_NoTweenSlot && t.settings.id == i_Id;
  });
}

int TweenManager::TotalPlaying() const {
  return static_cast<int>(std::count_if(m_Active.begin(), m_Active.end(), [&](std::uint32_t slot) {
    const TweenRecord& t = m_Records[slot];
    return t.alive && t.settings.parent == k_NoTweenSlot && t.settings.playing && !t.settings.complete;
  }));
}

// Moves a tween to i_Elapsed seconds after its creation (delay included) and applies its value;
// callbacks only with i_Fire. False when the tween died on the way.
bool TweenManager::Drive(TweenRecord& io_Tween, double i_Elapsed, bool i_Fire) {
  TweenSettings& s = io_Tween.settings;
  s.elapsed = i_Elapsed;
  const double local = i_Elapsed - s.delay;
  if (local < -k_Epsilon) {
    // Only a sequence rewinding or a restart brings a started tween back into its delay.
    if (!s.started) return true;
    s.complete = false;
    return ApplyAt(io_Tween, 0, 0.f, false);
  }
  if (!s.started) {
    s.started = true;
    Capture(io_Tween);
    if (i_Fire && !Invoke(io_Tween, &TweenSettings::onStart)) return false;
  }
  const Progress progress = ProgressAt(s, local);
  if (!ApplyAt(io_Tween, progress.pass, progress.fraction, i_Fire)) return false;
  if (i_Fire && !Invoke(io_Tween, &TweenSettings::onUpdate)) return false;
  const bool newlyComplete = progress.finished && !s.complete;
  s.complete = progress.finished;
  if (!newlyComplete || !i_Fire) return true;
  if (!Invoke(io_Tween, &TweenSettings::onComplete)) return false;
  if (!s.complete) return true;  // the callback restarted or rewound it
  if (s.parent == k_NoTweenSlot) {
    s.playing = false;
    if (s.autoKill) {
      Terminate(io_Tween, false);
      return false;
    }
  }
  return true;
}

TweenManager::Progress TweenManager::ProgressAt(const TweenSettings& i_Settings, double i_Local) {
  const TweenSettings& s = i_Settings;
  const int lastPass = s.RepeatsForever() ? 0 : s.loops - 1;
  if (s.duration <= k_Epsilon) return {lastPass, 1.f, !s.RepeatsForever()};
  if (!s.RepeatsForever() && i_Local >= s.duration * s.loops - k_Epsilon) return {lastPass, 1.f, true};
  const double passes = std::floor((i_Local + k_Epsilon) / s.duration);
  const double fraction = std::clamp((i_Local - passes * s.duration) / s.duration, 0.0, 1.0);
  return {static_cast<int>(std::min(passes, 1e9)), static_cast<float>(fraction), false};
}

bool TweenManager::ApplyAt(TweenRecord& io_Tween, int i_Pass, float i_Fraction, bool i_Fire) {
  const TweenSettings& s = io_Tween.settings;
  if (s.kind == eTweenKind::Sequence) return DriveSequence(io_Tween, i_Pass, i_Fraction, i_Fire);
  if (s.kind == eTweenKind::Callback) return true;
  const float t = IsBackward(s, i_Pass) ? 1.f - i_Fraction : i_Fraction;
  const int shift = s.loopType == eLoopType::Incremental ? i_Pass : 0;
  const float eased = EaseAt(io_Tween, t);
  const std::uint32_t generation = io_Tween.generation;
  std::visit(
      [&](const auto& i_Track) {
        if constexpr (!std::is_same_v<std::decay_t<decltype(i_Track)>, std::monostate>) {
          i_Track.Apply(eased, t, shift);
        }
      },
      s.track);
  return io_Tween.alive && io_Tween.generation == generation;
}

// Sequences run linearly. A new pass rewinds the children (incremental loops restart too); yoyo
// passes instead play them backwards, without callbacks.
bool TweenManager::DriveSequence(TweenRecord& io_Sequence, int i_Pass, float i_Fraction, bool i_Fire) {
  TweenSettings& s = io_Sequence.settings;
  if (i_Pass != s.lastPass) {
    // Finish the pass left behind before beginning the new one.
    const bool wasBackward = IsBackward(s, s.lastPass);
    if (!DriveChildren(io_Sequence, wasBackward ? 0.0 : s.duration, i_Fire && !wasBackward)) return false;
    if (s.loopType != eLoopType::Yoyo) RewindChildren(io_Sequence);
    s.lastPass = i_Pass;
  }
  const bool backward = IsBackward(s, i_Pass);
  const double position = s.duration * (backward ? 1.0 - i_Fraction : i_Fraction);
  return DriveChildren(io_Sequence, position, i_Fire && !backward);
}

bool TweenManager::DriveChildren(TweenRecord& io_Sequence, double i_Position, bool i_Fire) {
  TweenSettings& s = io_Sequence.settings;
  const bool forward = i_Position >= s.lastPosition;
  s.lastPosition = i_Position;
  const std::uint32_t generation = io_Sequence.generation;
  const std::size_t count = io_Sequence.children.size();
  for (std::size_t k = 0; k < count; ++k) {
    const SequenceChild placed = io_Sequence.children[forward ? k : count - 1 - k];
    TweenRecord* child = Child(placed);
    if (!child || DropIfTargetGone(*child)) continue;
    const TweenSettings& c = child->settings;
    const double span = c.Span();
    const double local = std::min(i_Position - placed.start, span);
    // Forward: skip what is not reached yet or already done; backward: what never started.
    const bool skip = forward ? local < -k_Epsilon || (c.complete && local >= span - k_Epsilon) : !c.started;
    if (skip) continue;
    Drive(*child, local, i_Fire);
    if (!io_Sequence.alive || io_Sequence.generation != generation) return false;
  }
  return true;
}

void TweenManager::Rewind(TweenRecord& io_Tween) {
  TweenSettings& s = io_Tween.settings;
  if (s.kind == eTweenKind::Sequence) {
    RewindChildren(io_Tween);
    s.lastPass = 0;
  } else if (s.started) {
    ApplyAt(io_Tween, 0, 0.f, false);
  }
  s.elapsed = 0.0;
  s.complete = false;
}

void TweenManager::RewindChildren(TweenRecord& io_Sequence) {
  // Last first, so each value ends at the start of the earliest tween that moves it.
  for (std::size_t i = io_Sequence.children.size(); i-- > 0;) {
    TweenRecord* child = Child(io_Sequence.children[i]);
    if (child && !DropIfTargetGone(*child)) Rewind(*child);
  }
  io_Sequence.settings.lastPosition = 0.0;
}

float TweenManager::EaseAt(const TweenRecord& i_Tween, float i_T) const {
  const TweenSettings& s = i_Tween.settings;
  switch (s.easeSource) {
    case eEaseSource::Curve:
      return i_Tween.curve.Evaluate(i_T);
    case eEaseSource::Function:
      return s.easeFunction ? s.easeFunction(i_T) : i_T;
    case eEaseSource::Preset:
      break;
  }
  return Evaluate(s.ease, i_T);
}

void TweenManager::Capture(TweenRecord& io_Tween) {
  TweenSettings& s = io_Tween.settings;
  std::visit(
      [&](auto& io_Track) {
        if constexpr (!std::is_same_v<std::decay_t<decltype(io_Track)>, std::monostate>) {
          io_Track.Capture(s.relative);
        }
      },
      s.track);
}

// Runs a callback moved out of its record, so a callback that replaces itself stays intact.
bool TweenManager::Invoke(TweenRecord& io_Tween, std::function<void()> TweenSettings::*i_Callback) {
  const std::uint32_t generation = io_Tween.generation;
  std::function<void()>& stored = io_Tween.settings.*i_Callback;
  if (stored) {
    std::function<void()> callback = std::move(stored);
    stored = nullptr;
    callback();
    if (io_Tween.generation == generation && !stored) stored = std::move(callback);
  }
  return io_Tween.alive && io_Tween.generation == generation;
}

// Kills a tween and what it holds; quiet kills (a destroyed target) run no callbacks.
void TweenManager::Terminate(TweenRecord& io_Tween, bool i_Quiet) {
  if (!io_Tween.alive) return;
  io_Tween.alive = false;
  m_Live.erase(FindLive(io_Tween.slot));
  if (io_Tween.settings.target) m_Targeted.erase(FindTargeted(io_Tween.settings.target, io_Tween.slot));
  ++io_Tween.generation;
  io_Tween.settings.playing = false;
  m_PendingRelease.push_back(io_Tween.slot);
  for (const SequenceChild& placed : io_Tween.children) {
    if (TweenRecord* child = Child(placed)) Terminate(*child, i_Quiet);
  }
  std::function<void()> onKill = std::move(io_Tween.settings.onKill);
  io_Tween.settings.onKill = nullptr;
  if (!i_Quiet && onKill) onKill();
}

TweenRecord* TweenManager::Child(const SequenceChild& i_Child) {
  return Find(i_Child.slot, i_Child.generation);
}

// Top-level tweens only.
template <typename Match>
int TweenManager::KillMatching(bool i_Complete, Match i_Match) {
  // The live slots below the pool's size at the call, in ascending order. Callbacks of a kill
  // may kill or create tweens, so after each kill the walk finds its place again.
  int killed = 0;
  const std::size_t count = m_Records.size();
  for (std::size_t i = 0; i < m_Live.size() && m_Live[i] < count;) {
    const std::uint32_t slot = m_Live[i];
    TweenRecord& tween = m_Records[slot];
    const TweenSettings& s = tween.settings;
    if (s.parent != k_NoTweenSlot || !i_Match(s)) {
      ++i;
      continue;
    }
    Kill(tween, i_Complete);
    ++killed;
    i = static_cast<std::size_t>(FindLive(slot + 1) - m_Live.begin());
  }
  return killed;
}

void TweenManager::Compact() {
  std::erase_if(m_Active, [&](std::uint32_t slot) {
    const TweenRecord& t = m_Records[slot];
    return !t.alive || t.settings.parent != k_NoTweenSlot;
  });
  for (std::uint32_t slot : m_PendingRelease) {
    TweenRecord& tween = m_Records[slot];
    tween.settings = TweenSettings{};
    tween.children.clear();
    m_Free.push_back(slot);
  }
  m_PendingRelease.clear();
}

}  // namespace Engine
