#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/Core/Scene.h"
#include "engine/Core/Time.h"

namespace Engine {

class World;
class CoroutineScheduler;
class TweenManager;

// A back-end service plugged into the frame loop (physics, rendering, input, audio, prefs).
class WorldSystem {
 public:
  virtual ~WorldSystem() = default;
  virtual void BeginFrame(World&) {}        // platform events and input
  virtual void AfterFixedUpdate(World&) {}  // physics step and collision notifications
  virtual void Render(World&) {}
  virtual void EndFrame(World&) {}  // after end-of-frame destruction (prefs commit)
  virtual void OnApplicationPause(World&, bool /*i_Paused*/) {}
  virtual void OnApplicationQuit(World&) {}
};

// One running game: its scene, time, coroutines, tweens and systems, and the frame loop.
// Frame: BeginFrame systems -> fixed steps (FixedUpdate, fixed tweens, AfterFixedUpdate systems,
// fixed-step coroutine waits) -> Update -> coroutines -> tweens -> LateUpdate -> late tweens ->
// Render systems -> end-of-frame destruction -> EndFrame systems.
class World {
 public:
  explicit World(std::unique_ptr<Clock> i_Clock = std::make_unique<SteadyClock>());
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The world that static accessors (Time, Tweens, ...) refer to: the most recently created
  // one still alive.
  static World& Current();
  static World* CurrentOrNull();

  Scene& GetScene() { return *m_Scene; }
  TimeState& GetTime() { return m_Time; }
  Clock& GetClock() { return *m_Clock; }
  CoroutineScheduler& Coroutines() { return *m_Coroutines; }
  TweenManager& Tweens() { return *m_Tweens; }

  template <typename T>
  T& AddSystem(std::unique_ptr<T> i_System) {
    T& ref = *i_System;
    m_SystemIndex[std::type_index(typeid(T))] = i_System.get();
    m_Systems.push_back(std::move(i_System));
    return ref;
  }
  template <typename T>
  T* GetSystem() const {
    auto it = m_SystemIndex.find(std::type_index(typeid(T)));
    return it == m_SystemIndex.end() ? nullptr : static_cast<T*>(it->second);
  }
  void RunFrame();
  void SetApplicationPaused(bool i_Paused);
  void SetApplicationFocused(bool i_Focused);
  void Quit();  // raises OnApplicationQuit and the systems' quit once
  bool IsQuitRequested() const { return m_QuitRequested; }
  // True from the start of the destructor: the scene is being torn down.
  bool IsTearingDown() const { return m_TearingDown; }

 private:
  void RunFixedSteps();

  std::unique_ptr<Clock> m_Clock;
  TimeState m_Time;
  double m_LastClock = 0.0;
  double m_FixedAccumulator = 0.0;
  std::unique_ptr<CoroutineScheduler> m_Coroutines;
  std::unique_ptr<TweenManager> m_Tweens;
  std::vector<std::unique_ptr<WorldSystem>> m_Systems;
  std::unordered_map<std::type_index, WorldSystem*> m_SystemIndex;
  std::unique_ptr<Scene> m_Scene;
  World* m_Previous = nullptr;
  bool m_QuitRequested = false;
  bool m_TearingDown = false;
};

}  // namespace Engine
