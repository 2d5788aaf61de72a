/*
 * Builds a sequence's timeline by turning each append, join, insert or gap into a start time in
 * seconds. Tweens and callbacks go through the manager's AddToSequence, which stretches the
 * duration and records the last start; gaps edit those two fields directly. Each call resolves the
 * handle again and returns the sequence for chaining, even when nothing was added.
 */
#include "engine/Tween/TweenSequence.h"

#include <algorithm>
#include <utility>

#include "engine/Core/Log.h"
#include "engine/Tween/TweenManager.h"

namespace Engine {

TweenSequence& TweenSequence::Append(const Tween& i_Tween) { return Place(i_Tween, StartOf(ePlace::End)); }

TweenSequence& TweenSequence::Join(const Tween& i_Tween) { return Place(i_Tween, StartOf(ePlace::WithLast)); }

TweenSequence& TweenSequence::Insert(float i_Time, const Tween& i_Tween) {
  return Place(i_Tween, std::max(0.f, i_Time));
}

TweenSequence& TweenSequence::AppendInterval(float i_Seconds) {
  TweenRecord* seq = Resolve();
  if (!seq || seq->settings.started) return *this;
  TweenSettings& s = seq->settings;
  // The gap counts as the last thing added: after 2 s of content, a 1 s gap makes a following Join
  // start at 2 and a following Append at 3.
  s.lastAddedStart = s.duration;
  s.duration += std::max(0.f, i_Seconds);
  return *this;
}

TweenSequence& TweenSequence::PrependInterval(float i_Seconds) {
  TweenRecord* seq = Resolve();
  if (!seq || seq->settings.started) return *this;
  const double gap = std::max(0.f, i_Seconds);
  for (SequenceChild& child : seq->children) child.start += gap;
  seq->settings.duration += gap;
  seq->settings.lastAddedStart += gap;
  return *this;
}

TweenSequence& TweenSequence::AppendCallback(std::function<void()> i_Callback) {
  return PlaceCallback(std::move(i_Callback), StartOf(ePlace::End));
}

TweenSequence& TweenSequence::InsertCallback(float i_Time, std::function<void()> i_Callback) {
  return PlaceCallback(std::move(i_Callback), std::max(0.f, i_Time));
}

TweenSequence& TweenSequence::JoinCallback(std::function<void()> i_Callback) {
  return PlaceCallback(std::move(i_Callback), StartOf(ePlace::WithLast));
}

TweenSequence& TweenSequence::Place(const Tween& i_Tween, double i_Start) {
  TweenRecord* seq = Resolve();
  TweenRecord* child = i_Tween.Resolve();
  if (!seq) return *this;
  // Children are stored as slots in the manager's own pool, so a slot from another manager would
  // name an unrelated record.
  if (!child || i_Tween.Manager() != Manager()) {
    Log::Warn("TweenSequence: the tween to add is gone or belongs to another world; skipped");
    return *this;
  }
  Manager()->AddToSequence(*seq, *child, i_Start);
  return *this;
}

TweenSequence& TweenSequence::PlaceCallback(std::function<void()> i_Callback, double i_Start) {
  TweenRecord* seq = Resolve();
  if (!seq) return *this;
  if (seq->settings.started) {
    Log::Warn("Tween: cannot add to a sequence that has already started");
    return *this;
  }
  TweenRecord& call = Manager()->Create(eTweenKind::Callback);
  // A callback tween has zero duration, so it finishes, and runs this, as soon as the sequence
  // drives it at its start.
  call.settings.onComplete = std::move(i_Callback);
  Manager()->AddToSequence(*seq, call, i_Start);
  return *this;
}

double TweenSequence::StartOf(ePlace i_Place) const {
  const TweenRecord* seq = Resolve();
  if (!seq) return 0.0;
  // The two differ after an Insert: a 1 s tween inserted at 0.5 into a 2 s sequence leaves End at
  // 2 but WithLast at 0.5.
  return i_Place == ePlace::End ? seq->settings.duration : seq->settings.lastAddedStart;
}

}  // namespace Engine
