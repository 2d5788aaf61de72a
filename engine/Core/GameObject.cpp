/*
 * Keeps a game object's own state and tells its scene about changes of activity and new
 * components. The object is brought up to date before each of these calls, so the scene finds the
 * new state in place.
 */
#include "engine/Core/GameObject.h"

#include "engine/Core/Log.h"
#include "engine/Core/Scene.h"

namespace Engine {

GameObject::GameObject(Scene& i_Scene, std::string i_Name)
    : m_Scene(&i_Scene), m_Name(std::move(i_Name)), m_Transform(*this) {}

GameObject::~GameObject() = default;

void GameObject::SetLayer(int i_Layer) {
  if (i_Layer < 0 || i_Layer > 31) {
    Log::Warn("SetLayer: layer {} of '{}' is outside 0..31", i_Layer, m_Name);
    return;
  }
  m_Layer = i_Layer;
}

void GameObject::SetActive(bool i_Active) {
  if (m_ActiveSelf == i_Active) return;
  m_ActiveSelf = i_Active;
  m_Scene->OnActiveChanged(*this);
}

GameObject* GameObject::FindDescendant(std::string_view i_Name) const {
  Transform* found = m_Transform.FindDescendant(i_Name);
  return found ? &found->GetGameObject() : nullptr;
}

void GameObject::Attach(std::unique_ptr<Component> i_Component) {
  Component& component = *i_Component;
  component.m_GameObject = this;
  component.m_Order = component.GetExecutionOrder();
  // Ownership moves before the life check, so a refused component is still freed with the object;
  // the reference stays valid because only the pointer moves.
  m_Components.push_back(std::move(i_Component));
  if (!GetLife()->alive) {
    // Stays with the destroyed object, which frees it, and never runs.
    Log::Warn("AddComponent: '{}' has been destroyed", m_Name);
    component.GetLife()->alive = false;
    return;
  }
  m_Scene->OnComponentAdded(component);
}

// Reads the parent's stored result instead of walking up, so parents must be updated before their
// children.
void GameObject::UpdateActiveInHierarchy() {
  const Transform* parent = m_Transform.Parent();
  m_ActiveInHierarchy = m_ActiveSelf && (!parent || parent->GetGameObject().m_ActiveInHierarchy);
}

}  // namespace Engine
