#pragma once

#include <cstdlib>
#include <functional>
#include <string>

#include "engine/Core/Component.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Core/Ref.h"
#include "engine/Core/Scene.h"
#include "engine/Core/World.h"
#include "sdk/Foundation/SingletonTypeName.h"

namespace BrindleSDKSlim {

// Base of every manager: the component is at the same time the one live instance of T.
// The first instance to wake registers itself; a later one destroys its object at wake and never
// runs its hooks. The registration ends when the registered instance is destroyed.
template <typename T>
class Singleton : public Engine::Component {
 public:
  // The registered instance; found in the scene or created on demand when there is none. Once
  // the world has begun to quit or is being torn down nothing is created: code that may run then
  // (disable, destroy and quit handlers) uses TryInstance, and Instance without a manager to
  // return is a fault that stops the program.
  static T& Instance();
  // The same, or null when there is no manager and none may be created.
  static T* TryInstance();
  static bool IsInstanceNull() { return s_Instance == nullptr; }
  // Makes on-demand creation add a U (the game's concrete manager) instead of a bare T.
  template <typename U>
  static void SetCreatedType() {
    s_Create = [](Engine::GameObject& i_Object) -> T* { return i_Object.template AddComponent<U>(); };
    s_CreatedName = SingletonTypeName(typeid(U));
  }

  bool DontDestroyLoad = false;
  bool IsDestroyed() const { return m_IsDestroyed; }
  virtual bool IsSingletonLogsEnabled() const { return m_IsSingletonLogsEnabled; }
  virtual void SetSingletonLogsEnabled(bool i_Enabled) { m_IsSingletonLogsEnabled = i_Enabled; }

  void Awake() final;
  void Start() final {
    if (!m_IsDestroyed) OnStartEvent();
  }
  void OnEnable() final {
    if (!m_IsDestroyed) OnEnableEvent();
  }
  void OnDisable() final {
    if (!m_IsDestroyed) OnDisableEvent();
  }
  void OnApplicationFocus(bool i_Focused) final {
    if (!m_IsDestroyed) OnApplicationFocusEvent(i_Focused);
  }
  void OnApplicationPause(bool i_Paused) final {
    if (!m_IsDestroyed) OnApplicationPauseEvent(i_Paused);
  }
  void OnDestroy() final {
    if (!m_IsDestroyed) OnDestroyEvent();
    Unregister();
  }
  void OnApplicationQuit() final {
    if (!m_IsDestroyed) OnApplicationQuitEvent();
  }

 protected:
  ~Singleton() override { Unregister(); }

  // Runs once, at the end of the wake of the registered instance.
  virtual void OnAwakeEvent() {}
  virtual void OnStartEvent() {}
  virtual void OnEnableEvent() {}
  virtual void OnDisableEvent() {}
  virtual void OnApplicationFocusEvent(bool /*i_Focused*/) {}
  virtual void OnApplicationPauseEvent(bool /*i_Paused*/) {}
  virtual void OnDestroyEvent() {}
  virtual void OnApplicationQuitEvent() {}

 private:
  static void Register(T* i_Instance) {
    s_Instance = Engine::Ref<T>(i_Instance);
    s_Registered = i_Instance;
  }
  void Unregister() {
    if (s_Registered != this) return;
    s_Instance.Reset();
    s_Registered = nullptr;
  }

  static inline Engine::Ref<T> s_Instance;
  static inline const Singleton<T>* s_Registered = nullptr;  // compared only, never dereferenced
  static inline std::function<T*(Engine::GameObject&)> s_Create;
  static inline std::string s_CreatedName;

  bool m_IsSingletonLogsEnabled = false;
  bool m_IsDestroyed = false;
};

template <typename T>
T& Singleton<T>::Instance() {
  if (T* instance = TryInstance()) return *instance;
  Engine::Log::Error("{}::Instance(): there is none, and none is created once the world quits or ends",
                     SingletonTypeName(typeid(T)));
  std::abort();
}

template <typename T>
T* Singleton<T>::TryInstance() {
  if (T* registered = s_Instance.Get()) return registered;
  Engine::World* world = Engine::World::CurrentOrNull();
  if (!world || world->IsTearingDown()) return nullptr;
  Engine::Scene& scene = world->GetScene();
  if (T* found = scene.FindObjectOfType<T>()) {
    Register(found);
    return found;
  }
  if (world->IsQuitRequested()) return nullptr;
  const std::string name = s_Create ? s_CreatedName : SingletonTypeName(typeid(T));
  Engine::GameObject* object = scene.CreateGameObject("[Singleton] " + name);
  T* created = s_Create ? s_Create(*object) : object->AddComponent<T>();
  if (!s_Instance) Register(created);  // its wake waits when a build scope is open
  return s_Instance.Get();
}

template <typename T>
void Singleton<T>::Awake() {
  T* self = dynamic_cast<T*>(this);
  if (!s_Instance) {
    Register(self);
  } else if (s_Instance.Get() != self) {
    m_IsDestroyed = true;
    if (m_IsSingletonLogsEnabled)
      Engine::Log::Debug("duplicate {} on '{}' destroyed", SingletonTypeName(typeid(T)), GetName());
    GetGameObject().GetScene().Destroy(&GetGameObject());
    return;
  }
  if (DontDestroyLoad) {
    GetTransform().SetParent(nullptr);
    GetGameObject().GetScene().DontDestroyOnLoad(&GetGameObject());
  }
  OnAwakeEvent();
}

}  // namespace BrindleSDKSlim
