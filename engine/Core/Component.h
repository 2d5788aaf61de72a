#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>

#include "engine/Core/Coroutine.h"
#include "engine/Core/Object.h"
#include "engine/Core/Ref.h"

namespace Engine {

class GameObject;
class Transform;
class Collider;
struct Collision;

// The per-frame passes, in frame order within a fixed step and a frame.
enum class eFramePass : std::uint8_t { FixedUpdate, Update, LateUpdate };
inline constexpr std::size_t k_FramePassCount = 3;
constexpr std::uint8_t FramePassBit(eFramePass i_Pass) { return std::uint8_t(1u << unsigned(i_Pass)); }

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

  // A started, enabled component is called in the per-frame passes whose method its type
  // overrides. One with nothing to do for a while (asleep, idle) leaves a pass and rejoins it
  // when there is work again; rejoining during that pass, it is called there if its turn is
  // still to come, as if it had never left.
  void SetFramePassIdle(eFramePass i_Pass, bool i_Idle);
  bool IsFramePassIdle(eFramePass i_Pass) const { return (m_IdlePasses & FramePassBit(i_Pass)) != 0; }
  bool OverridesFramePass(eFramePass i_Pass) const { return (m_Passes & FramePassBit(i_Pass)) != 0; }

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
  std::uint8_t m_Passes = 0b111;   // the frame passes its type overrides (set by AddComponent)
  std::uint8_t m_IdlePasses = 0;   // the passes it has left while idle
};

namespace ComponentPasses {
// T inherits Component's empty method: found by name lookup in T, it is still Component's. A
// method T declares, or hides from view, counts as overridden.
template <typename T>
concept InheritsFixedUpdate = std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>;
template <typename T>
concept InheritsUpdate = std::is_same_v<decltype(&T::Update), void (Component::*)()>;
template <typename T>
concept InheritsLateUpdate = std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;
}  // namespace ComponentPasses

// The frame passes type T takes part in.
template <typename T>
constexpr std::uint8_t FramePassesOf() {
  std::uint8_t passes = 0;
  if (!ComponentPasses::InheritsFixedUpdate<T>) passes |= FramePassBit(eFramePass::FixedUpdate);
  if (!ComponentPasses::InheritsUpdate<T>) passes |= FramePassBit(eFramePass::Update);
  if (!ComponentPasses::InheritsLateUpdate<T>) passes |= FramePassBit(eFramePass::LateUpdate);
  return passes;
}

}  // namespace Engine
