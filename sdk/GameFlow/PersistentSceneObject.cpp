#include "sdk/GameFlow/PersistentSceneObject.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"

namespace BrindleSDKSlim {

void PersistentSceneObject::Awake() {
  Engine::GameObject& object = GetGameObject();
  m_Key = object.GetName() + "_" + std::to_string(object.GetTransform().GetSiblingIndex());
  if (!PersistentKeys.insert(m_Key).second) {
    object.GetScene().Destroy(&object);
    return;
  }
  object.GetScene().DontDestroyOnLoad(&object);
}

}  // namespace BrindleSDKSlim
