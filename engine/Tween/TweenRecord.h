#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Core/Object.h"
#include "engine/Math/AnimationCurve.h"
#include "engine/Tween/Ease.h"
#include "engine/Tween/TweenEnums.h"
#include "engine/Tween/TweenTrack.h"

namespace Engine {

inline constexpr std::uint32_t k_NoTweenSlot = std::numeric_limits<std::uint32_t>::max();

enum class eTweenKind : std::uint8_t { Value, Sequence, Callback };
enum class eEaseSource : std::uint8_t { Preset, Curve, Function };

// A tween held by a sequence, placed at i_Start seconds of the sequence's own time.
struct SequenceChild {
  std::uint32_t slot = k_NoTweenSlot;
  std::uint32_t generation = 0;
  double start = 0.0;
};

// Everything about one tween except its pool bookkeeping; reset to this on reuse.
struct TweenSettings {
  eTweenKind kind = eTweenKind::Value;
  double delay = 0.0;
  double duration = 0.0;
  int loops = 1;  // -1 repeats forever
  eLoopType loopType = eLoopType::Restart;
  std::optional<int> id;
  const Object* target = nullptr;  // compared, never dereferenced
  std::shared_ptr<ObjectLife> targetLife;
  bool ignoreTimeScale = false;
  eUpdateType updateType = eUpdateType::Normal;
  bool autoKill = true;
  bool relative = false;
  bool playing = true;
  Ease ease = Ease::OutQuad;
  eEaseSource easeSource = eEaseSource::Preset;
  std::function<float(float)> easeFunction;
  std::function<void()> onStart;
  std::function<void()> onUpdate;
  std::function<void()> onComplete;
  std::function<void()> onKill;
  TweenTrack track;

  // Progress.
  double elapsed = 0.0;  // since creation or restart, delay included
  bool started = false;
  bool complete = false;
  std::uint32_t parent = k_NoTweenSlot;
  // Sequences: the pass and position they last drove their children to.
  int lastPass = 0;
  double lastPosition = 0.0;
  double lastAddedStart = 0.0;

  bool RepeatsForever() const { return loops < 0; }
  // Delay plus every pass; infinite for endless loops.
  double Span() const {
    return RepeatsForever() ? std::numeric_limits<double>::infinity() : delay + duration * loops;
  }
};

// One pooled tween. A kill bumps the generation at once, so handles see it gone, but the record
// is returned to the pool only after the tween pass, as callbacks up the stack may still use it.
struct TweenRecord {
  std::uint32_t slot = k_NoTweenSlot;
  std::uint32_t generation = 0;
  bool alive = false;
  TweenSettings settings;
  AnimationCurve curve;                 // kept apart so its keys' storage is reused
  std::vector<SequenceChild> children;  // the same

  bool TargetGone() const { return settings.targetLife && !settings.targetLife->alive; }
};

}  // namespace Engine
