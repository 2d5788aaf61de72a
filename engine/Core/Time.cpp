/*
 * Answers time queries from the TimeState of the current world, looked up again on each call.
 * SteadyClock counts real seconds from its own construction.
 */
#include "engine/Core/Time.h"

#include <cmath>

#include "engine/Core/Log.h"
#include "engine/Core/World.h"

namespace Engine {

double SteadyClock::Now() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - m_Start).count();
}

TimeState& Time::State() {
  if (World* world = World::CurrentOrNull()) return world->GetTime();
  // Code that reads the time with no world alive (tools, early start-up) sees a stopped clock.
  static TimeState s_Idle;
  // Setters called with no world alive write to this shared object.
  return s_Idle;
}

float Time::DeltaTime() { return State().deltaTime; }
float Time::UnscaledDeltaTime() { return State().unscaledDeltaTime; }
float Time::FixedDeltaTime() { return State().fixedDeltaTime; }

double Time::TimeSinceStart() {
  const TimeState& state = State();
  // Code inside a fixed step gets the fixed-step time, other code the scaled frame time.
  return state.inFixedStep ? state.fixedTime : state.time;
}

double Time::UnscaledTimeSinceStart() { return State().unscaledTime; }
float Time::TimeScale() { return State().timeScale; }

void Time::SetTimeScale(float i_Scale) {
  // NaN compares false with 0, so the clamp below would let it through.
  if (std::isnan(i_Scale)) {
    Log::Warn("Time::SetTimeScale: ignoring NaN");
    return;
  }
  State().timeScale = i_Scale < 0.f ? 0.f : i_Scale;
}

long Time::FrameCount() { return State().frameCount; }
void Time::SetTargetFrameRate(int i_Fps) { State().targetFrameRate = i_Fps; }
int Time::TargetFrameRate() { return State().targetFrameRate; }

}  // namespace Engine
