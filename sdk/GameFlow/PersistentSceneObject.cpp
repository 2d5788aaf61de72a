#include "sdk/GameFlow/PersistentSceneObject.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"

namespace BrindleSDKSlim {

namespace {

// A root counts only the roots of the scene being loaded, not the survivors of earlier loads.
int SiblingIndexInScene(const Engine::GameObject& i_Object) {
  const Engine::Transform& transform = i_Object.GetTransform();
  if (transform.Parent()) return transform.GetSiblingIndex();
  int index = 0;
  for (const Engine::GameObject* root : i_Object.GetScene().RootObjects()) {
    if (root == &i_Object) break;
    if (!root->IsDontDestroyOnLoad()) ++index;
  }
  return index;
}

}  // namespace

void PersistentSceneObject::Awake() {
  Engine::GameObject& object = GetGameObject();
  m_Key = object.GetName() + "_" + std::to_string(SiblingIndexInScene(object));
  m_IsKept = PersistentKeys.insert(m_Key).second;
  if (!m_IsKept) object.GetScene().Destroy(&object);
}

void PersistentSceneObject::Start() {
  if (m_IsKept) GetGameObject().GetScene().DontDestroyOnLoad(&GetGameObject());
}

}  // namespace BrindleSDKSlim
