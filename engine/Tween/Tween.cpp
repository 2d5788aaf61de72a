/*
 * Implements a handle that refers to a tween record by slot and generation instead of owning it.
 * Each public call first goes through Resolve, and a null result turns queries into false or zero
 * and commands into no-ops. Simple settings are written straight into the record, while killing,
 * completing, restarting, jumping and retargeting are passed to the manager. Setters return the
 * handle even when it is dead, so a chain runs on without effect.
 */
#include "engine/Tween/Tween.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/Tween/TweenManager.h"

namespace Engine {

Tween::Tween(TweenManager& i_Manager, const TweenRecord& i_Record)
    : m_Manager(&i_Manager),
      m_ManagerLife(i_Manager.Life()),
      m_Slot(i_Record.slot),
      m_Generation(i_Record.generation) {}

TweenRecord* Tween::Resolve() const {
  // The shared life record outlasts the manager, so it has to be checked before m_Manager is
  // touched, as that pointer may dangle. A default handle has no life record and stops here as
  // well.
  if (!m_ManagerLife || !m_ManagerLife->alive) return nullptr;
  return m_Manager->Find(m_Slot, m_Generation);
}

bool Tween::IsActive() const { return Resolve() != nullptr; }

// The delay is not looked at, so a tween still waiting to start counts as playing.
bool Tween::IsPlaying() const {
  const TweenRecord* r = Resolve();
  return r && r->settings.playing && !r->settings.complete;
}

bool Tween::IsComplete() const {
  const TweenRecord* r = Resolve();
  return r && r->settings.complete;
}

float Tween::Elapsed(bool i_IncludeLoops) const {
  const TweenRecord* r = Resolve();
  if (!r) return 0.f;
  const TweenSettings& s = r->settings;
  // Time within the delay counts as 0, and time past the end is cut to the total length.
  const double played = std::clamp(s.elapsed - s.delay, 0.0, s.Span() - s.delay);
  if (i_IncludeLoops || s.duration <= 0.0) return static_cast<float>(played);
  // At the exact end the remainder below would be 0 rather than a full loop: 6 seconds of three 2
  // second loops leave nothing over.
  if (s.complete) return static_cast<float>(s.duration);
  // With 2 second loops, 5 seconds played gives 5 - 2 * 2 = 1 second into the third loop.
  return static_cast<float>(played - s.duration * std::floor(played / s.duration));
}

float Tween::Duration(bool i_IncludeLoops) const {
  const TweenRecord* r = Resolve();
  if (!r) return 0.f;
  const TweenSettings& s = r->settings;
  if (!i_IncludeLoops) return static_cast<float>(s.duration);
  return s.RepeatsForever() ? std::numeric_limits<float>::infinity()
                            : static_cast<float>(s.duration * s.loops);
}

// Counts whole loops by truncation, so 5 seconds played of 2 second loops gives 2. The complete
// and zero duration cases come first, the latter to avoid dividing by zero.
int Tween::CompletedLoops() const {
  const TweenRecord* r = Resolve();
  if (!r) return 0;
  const TweenSettings& s = r->settings;
  if (s.complete) return s.loops;
  if (s.duration <= 0.0) return 0;
  return static_cast<int>(std::max(0.0, s.elapsed - s.delay) / s.duration);
}

void Tween::Kill(bool i_Complete) {
  if (TweenRecord* r = Resolve()) m_Manager->Kill(*r, i_Complete);
}

void Tween::Complete() {
  if (TweenRecord* r = Resolve()) m_Manager->Complete(*r);
}

void Tween::Pause() {
  // Only the flag changes; the elapsed time stays, so Play carries on from the same point.
  if (TweenRecord* r = Resolve()) r->settings.playing = false;
}

void Tween::Play() {
  // A kept completed tween plays again only through Restart.
  TweenRecord* r = Resolve();
  if (r && !r->settings.complete) r->settings.playing = true;
}

void Tween::Restart() {
  if (TweenRecord* r = Resolve()) m_Manager->Restart(*r);
}

void Tween::Goto(float i_Time, bool i_AndPlay) {
  if (TweenRecord* r = Resolve()) m_Manager->Goto(*r, i_Time, i_AndPlay);
}

// The three overloads share easeSource, so the last one called decides which ease applies. Data
// stored by an earlier overload stays in the record unused.
Tween& Tween::SetEase(Ease i_Ease) {
  if (TweenRecord* r = Resolve()) {
    r->settings.ease = i_Ease;
    r->settings.easeSource = eEaseSource::Preset;
  }
  return *this;
}

Tween& Tween::SetEase(const AnimationCurve& i_Curve) {
  if (TweenRecord* r = Resolve()) {
    r->curve = i_Curve;
    r->settings.easeSource = eEaseSource::Curve;
  }
  return *this;
}

Tween& Tween::SetEase(std::function<float(float)> i_Ease) {
  if (TweenRecord* r = Resolve()) {
    r->settings.easeFunction = std::move(i_Ease);
    r->settings.easeSource = eEaseSource::Function;
  }
  return *this;
}

Tween& Tween::SetDelay(float i_Seconds) {
  // A negative delay is taken as none.
  if (TweenRecord* r = Resolve()) r->settings.delay = std::max(0.f, i_Seconds);
  return *this;
}

Tween& Tween::SetLoops(int i_Count, eLoopType i_Type) {
  if (TweenRecord* r = Resolve()) {
    // Negative counts are folded into the single value -1, so -5 is stored as -1.
    r->settings.loops = i_Count == 0 ? 1 : (i_Count < 0 ? -1 : i_Count);
    r->settings.loopType = i_Type;
  }
  return *this;
}

Tween& Tween::SetId(int i_Id) {
  if (TweenRecord* r = Resolve()) r->settings.id = i_Id;
  return *this;
}

Tween& Tween::SetTarget(const Object* i_Target) {
  // Unlike the plain settings, the target is set through the manager; do not write it into the
  // record from here.
  if (TweenRecord* r = Resolve()) m_Manager->SetTarget(*r, i_Target);
  return *this;
}

// Leaves the update type as it was, whereas the overload below sets both.
Tween& Tween::SetUpdate(bool i_IndependentOfTimeScale) {
  if (TweenRecord* r = Resolve()) r->settings.ignoreTimeScale = i_IndependentOfTimeScale;
  return *this;
}

Tween& Tween::SetUpdate(eUpdateType i_Type, bool i_IndependentOfTimeScale) {
  if (TweenRecord* r = Resolve()) {
    r->settings.updateType = i_Type;
    r->settings.ignoreTimeScale = i_IndependentOfTimeScale;
  }
  return *this;
}

Tween& Tween::SetAutoKill(bool i_AutoKill) {
  if (TweenRecord* r = Resolve()) r->settings.autoKill = i_AutoKill;
  return *this;
}

Tween& Tween::SetRelative(bool i_Relative) {
  if (TweenRecord* r = Resolve()) r->settings.relative = i_Relative;
  return *this;
}

// The record has one place for each kind of callback, so a second call replaces the first instead
// of adding to it. The same holds for the three setters below.
Tween& Tween::OnStart(std::function<void()> i_Callback) {
  if (TweenRecord* r = Resolve()) r->settings.onStart = std::move(i_Callback);
  return *this;
}

Tween& Tween::OnUpdate(std::function<void()> i_Callback) {
  if (TweenRecord* r = Resolve()) r->settings.onUpdate = std::move(i_Callback);
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> i_Callback) {
  if (TweenRecord* r = Resolve()) r->settings.onComplete = std::move(i_Callback);
  return *this;
}

Tween& Tween::OnKill(std::function<void()> i_Callback) {
  if (TweenRecord* r = Resolve()) r->settings.onKill = std::move(i_Callback);
  return *this;
}

}  // namespace Engine
