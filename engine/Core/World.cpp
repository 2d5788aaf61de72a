/*
 * Drives one game's frame loop from a clock and keeps the live worlds on a linked stack. The
 * constructor pushes a world onto that stack and the destructor can take it out from the middle as
 * well as the top. RunFrame turns clock readings into scaled and unscaled deltas in m_Time, then
 * passes control to the scene, coroutines, tweens and systems in a set order. RunFixedSteps spends
 * the scaled time in equal steps, carrying the remainder to the next frame in m_FixedAccumulator.
 */
#include "engine/Core/World.h"

#include <algorithm>
#include <cstdlib>

#include "engine/Core/Log.h"
#include "engine/Core/internal/CoroutineScheduler.h"
#include "engine/Tween/TweenManager.h"

namespace Engine {

namespace {
// Top of the stack; m_Previous links each world to the one below it.
World* g_Current = nullptr;
// Fixed-step bookkeeping runs in double; forgive the rounding of summed float steps.
constexpr double k_StepTolerance = 1e-7;
}  // namespace

World::World(std::unique_ptr<Clock> i_Clock) : m_Clock(std::move(i_Clock)) {
  if (!m_Clock) m_Clock = std::make_unique<SteadyClock>();
  // Current() returns this world from here on, but GetScene() must wait until m_Scene is set
  // below.
  m_Previous = g_Current;
  g_Current = this;
  // Time that passed on the clock before construction stays out of the first delta.
  m_LastClock = m_Clock->Now();
  m_Coroutines = std::make_unique<CoroutineScheduler>(m_Time);
  m_Tweens = std::make_unique<TweenManager>();
  m_Scene = std::make_unique<Scene>();
  m_Scene->SetCoroutineScheduler(m_Coroutines.get());
}

World::~World() {
  m_TearingDown = true;
  // The scene goes first so its OnDisable/OnDestroy still see every system and service,
  // and the scene itself.
  m_Scene->Clear();
  m_Scene.reset();
  while (!m_Systems.empty()) m_Systems.pop_back();
  // The index holds raw pointers to the systems just destroyed, last added first.
  m_SystemIndex.clear();
  m_Tweens.reset();
  m_Coroutines.reset();
  if (g_Current == this) {
    g_Current = m_Previous;
    return;
  }
  // Destroyed out of order: unlink from the world created after this one.
  for (World* w = g_Current; w; w = w->m_Previous)
    if (w->m_Previous == this) {
      // With A, B and C created in that order, destroying B makes C point to A.
      w->m_Previous = m_Previous;
      break;
    }
}

World& World::Current() {
  if (!g_Current) {
    Log::Error("World::Current() called with no world alive");
    std::abort();
  }
  return *g_Current;
}

World* World::CurrentOrNull() { return g_Current; }

void World::RunFrame() {
  const double now = m_Clock->Now();
  // A clock that steps back gives a zero delta, so game time never runs backwards.
  const double unscaled = std::max(0.0, now - m_LastClock);
  m_LastClock = now;
  m_Time.unscaledDeltaTime = static_cast<float>(unscaled);
  m_Time.deltaTime = static_cast<float>(unscaled * m_Time.timeScale);
  m_Time.unscaledTime += unscaled;
  m_Time.time += m_Time.deltaTime;
  ++m_Time.frameCount;

  for (auto& system : m_Systems) system->BeginFrame(*this);
  RunFixedSteps();
  m_Scene->RunUpdate();
  m_Coroutines->ResumeFrame();
  m_Tweens->Update(m_Time.deltaTime, m_Time.unscaledDeltaTime);
  m_Scene->RunLateUpdate();
  m_Tweens->Update(m_Time.deltaTime, m_Time.unscaledDeltaTime, eUpdateType::Late);
  for (auto& system : m_Systems) system->Render(*this);
  m_Scene->FlushDestroyed();
  for (auto& system : m_Systems) system->EndFrame(*this);
}

void World::RunFixedSteps() {
  // Time beyond the per-frame cap is dropped rather than caught up later.
  m_FixedAccumulator =
      std::min(m_FixedAccumulator + m_Time.deltaTime, static_cast<double>(m_Time.maximumDeltaTime));
  const double step = m_Time.fixedDeltaTime;
  if (step <= 0.0) return;
  const float frameDelta = m_Time.deltaTime;
  // With a step of 0.02 and 0.05 accumulated, two steps run and about 0.01 stays for the next
  // frame.
  while (m_FixedAccumulator + k_StepTolerance >= step) {
    m_FixedAccumulator -= step;
    m_Time.fixedTime += step;
    m_Time.inFixedStep = true;
    // Code run during a step reads the step length as deltaTime; the frame's own value returns
    // after each step.
    m_Time.deltaTime = m_Time.fixedDeltaTime;
    m_Scene->RunFixedUpdate();
    // A step stands for step / timeScale seconds of real time.
    const float realStep =
        m_Time.timeScale > 0.f ? m_Time.fixedDeltaTime / m_Time.timeScale : m_Time.fixedDeltaTime;
    m_Tweens->Update(m_Time.fixedDeltaTime, realStep, eUpdateType::Fixed);
    for (auto& system : m_Systems) system->AfterFixedUpdate(*this);
    m_Coroutines->ResumeFixedStep();
    m_Time.inFixedStep = false;
    m_Time.deltaTime = frameDelta;
  }
  // The tolerance can let the last step overdraw the accumulator slightly, so clear a negative
  // remainder.
  m_FixedAccumulator = std::max(0.0, m_FixedAccumulator);
}

void World::SetApplicationPaused(bool i_Paused) {
  m_Scene->SendApplicationPause(i_Paused);
  for (auto& system : m_Systems) system->OnApplicationPause(*this, i_Paused);
}

void World::SetApplicationFocused(bool i_Focused) { m_Scene->SendApplicationFocus(i_Focused); }

void World::Quit() {
  if (m_QuitRequested) return;
  // Set before the handlers run, so one that calls Quit again returns at once.
  m_QuitRequested = true;
  m_Scene->SendApplicationQuit();
  for (auto& system : m_Systems) system->OnApplicationQuit(*this);
}

}  // namespace Engine
