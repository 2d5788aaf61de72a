#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/GameObject.h"

namespace Engine {

class Scene;
class CoroutineScheduler;

// A template ("prefab"): builds an object tree under i_Parent (may be null) and returns its root.
using Template = std::function<GameObject*(Scene& i_Scene, GameObject* i_Parent)>;

// Owns every object. Destroy takes effect at the end of the frame.
class Scene {
 public:
  Scene();
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  GameObject* CreateGameObject(std::string i_Name, GameObject* i_Parent = nullptr);
  void Destroy(GameObject* i_Object);
  void Destroy(Component* i_Component);
  void DontDestroyOnLoad(GameObject* i_Object);  // makes it a root that survives LoadScene

  void RegisterTemplate(std::string i_Name, Template i_Template);
  bool HasTemplate(std::string_view i_Name) const;
  // Builds the template inside a build scope: the new components wake (and enable, when
  // active) in execution order before this returns; they start before their first update.
  GameObject* Instantiate(std::string_view i_TemplateName, GameObject* i_Parent = nullptr);
  GameObject* Instantiate(const Template& i_Template, GameObject* i_Parent = nullptr);

  // Destroys every object not marked to survive, then builds the new scene with i_Builder
  // inside a build scope: all new components wake in execution order, then all start.
  void LoadScene(const std::function<void(Scene&)>& i_Builder);
  // Destroys every object now, survivors of loads included (OnDisable/OnDestroy run).
  void Clear();

  // While a build scope is open, added components wait; closing the outermost scope wakes them.
  class BuildScope {
   public:
    explicit BuildScope(Scene& i_Scene);
    ~BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;

   private:
    Scene& m_Scene;
  };

  template <typename T>
  T* FindObjectOfType(bool i_IncludeInactive = false) const {
    for (GameObject* root : m_Roots)
      if (T* t = root->GetComponentInChildren<T>(i_IncludeInactive)) return t;
    return nullptr;
  }
  template <typename T>
  std::vector<T*> FindObjectsOfType(bool i_IncludeInactive = false) const {
    std::vector<T*> out;
    for (GameObject* root : m_Roots) {
      auto found = root->GetComponentsInChildren<T>(i_IncludeInactive);
      out.insert(out.end(), found.begin(), found.end());
    }
    return out;
  }
  // First object with that name anywhere in the scene (active or inactive).
  GameObject* Find(std::string_view i_Name) const;
  const std::vector<GameObject*>& RootObjects() const { return m_Roots; }
  std::size_t ObjectCount() const { return m_Objects.size(); }

  // Frame passes, called by the World in its frame order.
  void RunFixedUpdate();
  void RunUpdate();
  void RunLateUpdate();
  void FlushDestroyed();  // end of frame
  void SendApplicationPause(bool i_Paused);
  void SendApplicationFocus(bool i_Focused);
  void SendApplicationQuit();

  // How many components the pass calls now: the started, enabled ones that override it and are
  // not idle in it.
  std::size_t FramePassSize(eFramePass i_Pass) const;

  // Every live component in execution order (for systems such as physics and rendering that
  // walk components of one kind; they filter with IsActiveAndEnabled()).
  const std::vector<Component*>& OrderedComponents();

  // The world's scheduler that components' coroutines run on; null for a scene without a world.
  void SetCoroutineScheduler(CoroutineScheduler* i_Scheduler);
  CoroutineScheduler* GetCoroutineScheduler() const;

 private:
  friend class GameObject;
  friend class Component;
  friend class Transform;
  // Implementation hooks used by GameObject, Component and Transform.
  void OnComponentAdded(Component& i_Component);
  void OnActiveChanged(GameObject& i_Object);
  void OnComponentEnabledChanged(Component& i_Component);
  void OnParentChanged(GameObject& i_Object);
  void OnFramePassIdleChanged(Component& i_Component, eFramePass i_Pass);

  // Lifecycle steps.
  static bool RunsBefore(const Component* i_A, const Component* i_B);  // execution, then creation order
  void Wake(Component& i_Component);
  void Enable(Component& i_Component);
  void Disable(Component& i_Component);
  void StartRunning(Component& i_Component);  // joins the per-frame passes it takes part in
  void StopRunning(Component& i_Component);
  static bool IsRunning(const Component& i_Component);  // started and enabled
  static bool InPass(const Component& i_Component, eFramePass i_Pass);  // running, not idle there
  void JoinPass(eFramePass i_Pass, Component& i_Component);
  void LeavePass(eFramePass i_Pass, Component& i_Component);
  void StopCoroutinesOf(Component& i_Component);
  void CloseBuildScope();
  // Refreshes active-in-hierarchy from i_Object down, listing (preorder) the objects that flipped.
  static void CollectActiveChanges(GameObject& i_Object, std::vector<GameObject*>& o_Changed);
  void RunPendingStarts();
  void RunPass(eFramePass i_Pass, void (Component::*i_Method)());
  template <typename F>
  void Broadcast(F&& i_Send);
  void DestroyNow(GameObject& i_Object);
  void DestroyNow(Component& i_Component);
  void FreeDestroyed();
  void SortIfNeeded();

  std::unordered_map<GameObject*, std::unique_ptr<GameObject>> m_Objects;
  std::vector<GameObject*> m_Roots;
  std::unordered_map<std::string, Template> m_Templates;
  struct Impl;
  std::unique_ptr<Impl> m_Impl;  // lifecycle bookkeeping: pending wakes, starts, destroys
};

}  // namespace Engine
