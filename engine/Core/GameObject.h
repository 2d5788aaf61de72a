#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/Object.h"
#include "engine/Core/Ref.h"
#include "engine/Core/Transform.h"

namespace Engine {

class Scene;

// A named node of the scene with a transform and components. Created and owned by a Scene.
class GameObject final : public Object {
 public:
  GameObject(Scene& i_Scene, std::string i_Name);
  ~GameObject() override;

  Scene& GetScene() const { return *m_Scene; }
  Transform& GetTransform() { return m_Transform; }
  const Transform& GetTransform() const { return m_Transform; }

  const std::string& GetName() const { return m_Name; }
  void SetName(std::string i_Name) { m_Name = std::move(i_Name); }
  const std::string& GetTag() const { return m_Tag; }
  void SetTag(std::string i_Tag) { m_Tag = std::move(i_Tag); }
  bool CompareTag(std::string_view i_Tag) const { return m_Tag == i_Tag; }
  int GetLayer() const { return m_Layer; }
  void SetLayer(int i_Layer);  // 0..31

  bool ActiveSelf() const { return m_ActiveSelf; }
  bool ActiveInHierarchy() const { return m_ActiveInHierarchy; }
  void SetActive(bool i_Active);
  // Marked by Scene::DontDestroyOnLoad to survive scene loads.
  bool IsDontDestroyOnLoad() const { return m_DontDestroyOnLoad; }

  // Adds a component. On an active object outside a build scope it wakes and enables at once;
  // inside a build scope (scene load, Instantiate) that happens when the scope closes.
  template <typename T, typename... Args>
  T* AddComponent(Args&&... i_Args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_unique<T>(std::forward<Args>(i_Args)...);
    T* raw = component.get();
    raw->m_Passes = FramePassesOf<T>();
    Attach(std::move(component));
    return raw;
  }

  template <typename T>
  T* GetComponent() const {
    for (auto& c : m_Components)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <typename T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : m_Components)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  // This object first, then descendants depth-first; inactive ones only when asked.
  template <typename T>
  T* GetComponentInChildren(bool i_IncludeInactive = false) const {
    T* found = nullptr;
    VisitHierarchy(i_IncludeInactive, [&](const GameObject& go) {
      found = go.GetComponent<T>();
      return found == nullptr;
    });
    return found;
  }
  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool i_IncludeInactive = false) const {
    std::vector<T*> out;
    VisitHierarchy(i_IncludeInactive, [&](const GameObject& go) {
      for (auto& c : go.m_Components)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
      return true;
    });
    return out;
  }
  template <typename T>
  T* GetComponentInParent() const {
    for (const Transform* t = &m_Transform; t; t = t->Parent())
      if (auto* c = t->GetGameObject().GetComponent<T>()) return c;
    return nullptr;
  }

  const std::vector<std::unique_ptr<Component>>& Components() const { return m_Components; }

  // A descendant (active or inactive) by name, depth-first; null when there is none.
  GameObject* FindDescendant(std::string_view i_Name) const;

 private:
  friend class Scene;
  friend class Transform;
  void Attach(std::unique_ptr<Component> i_Component);
  // Calls i_Visit on this object and its descendants until it returns false.
  template <typename F>
  bool VisitHierarchy(bool i_IncludeInactive, F&& i_Visit) const {
    if (!i_IncludeInactive && !m_ActiveInHierarchy) return true;
    if (!i_Visit(*this)) return false;
    for (Transform* child : m_Transform.Children())
      if (!child->GetGameObject().VisitHierarchy(i_IncludeInactive, i_Visit)) return false;
    return true;
  }
  void UpdateActiveInHierarchy();  // after own or ancestors' active changes

  Scene* m_Scene;
  std::string m_Name;
  std::string m_Tag = "Untagged";
  int m_Layer = 0;
  bool m_ActiveSelf = true;
  bool m_ActiveInHierarchy = true;
  bool m_DontDestroyOnLoad = false;
  Transform m_Transform;
  std::vector<std::unique_ptr<Component>> m_Components;
};

}  // namespace Engine
