#pragma once

#include <cstdint>
#include <string>

#include "engine/Core/Coroutine.h"
#include "engine/Core/Object.h"
#include "engine/Core/Ref.h"

namespace Engine {

class GameObject;
class Transform;
class Collider;
struct Collision;

// Base of all behaviour. Lifecycle methods are called by the scene in execution order
// (lower first, 0 unless a type overrides GetExecutionOrder).
class Component : public Object {
 public:
  ~Component() override;

  GameObject& GetGameObject() const { return *m_GameObject; }
  Transform& GetTransform() const;
  const std::string& GetName() const;

  bool IsEnabled() const { return m_Enabled; }
  // Runs OnEnable/OnDisable only when the object is active in the hierarchy.
  void SetEnabled(bool i_Enabled);
  bool IsActiveAndEnabled() const;
  bool HasAwoken() const { return m_Awoken; }
  bool HasStarted() const { return m_Started; }

  virtual int GetExecutionOrder() const { return 0; }

  // Coroutines belong to this component; deactivating or destroying its object stops them.
  CoroutineHandle StartCoroutine(Coroutine i_Routine);
  void StopCoroutine(const CoroutineHandle& i_Handle);
  void StopAllCoroutines();

  // Lifecycle notifications.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*i_Paused*/) {}
  virtual void OnApplicationFocus(bool /*i_Focused*/) {}
  virtual void OnApplicationQuit() {}
  virtual void OnCollisionEnter(const Collision& /*i_Collision*/) {}
  virtual void OnCollisionStay(const Collision& /*i_Collision*/) {}
  virtual void OnCollisionExit(const Collision& /*i_Collision*/) {}
  virtual void OnTriggerEnter(Collider& /*i_Other*/) {}
  virtual void OnTriggerStay(Collider& /*i_Other*/) {}
  virtual void OnTriggerExit(Collider& /*i_Other*/) {}
  virtual void OnBecameVisible() {}
  virtual void OnBecameInvisible() {}

 private:
  friend class GameObject;
  friend class Scene;

  GameObject* m_GameObject = nullptr;
  bool m_Enabled = true;
  bool m_Awoken = false;
  bool m_EnableCalled = false;  // OnEnable ran and OnDisable has not yet
  bool m_Started = false;
  std::uint64_t m_Sequence = 0;  // creation order, breaks ties within one execution order
  int m_Order = 0;               // GetExecutionOrder(), read once when attached
  bool m_WakePending = false;    // added inside a build scope that has not closed yet
};

}  // namespace Engine
