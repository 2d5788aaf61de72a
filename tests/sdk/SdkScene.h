#pragma once

#include "engine/Core/Scene.h"
#include "sdk/GameFlow/GameManagerBase.h"
#include "sdk/GameFlow/LevelManagerBase.h"
#include "sdk/GameFlow/ManagersBase.h"
#include "sdk/RemoteSettings/RemoteSettingsManager.h"
#include "sdk/Storage/StorageManagerBase.h"
#include "sdk/Tools/ShortcutsManager.h"

namespace BrindleSDKSlim::Testing {

// The SDK's flow managers, without any game: storage, remote settings, game, level, shortcuts.
// A test may put a game manager of its own in the base's place.
template <typename GameManagerType>
void BuildSdkManagersWith(Engine::Scene& i_Scene) {
  Engine::GameObject* root = i_Scene.CreateGameObject("Managers");
  root->AddComponent<ManagersBase>();
  i_Scene.CreateGameObject("StorageManager", root)->AddComponent<StorageManagerBase>();
  i_Scene.CreateGameObject("RemoteSettingsManager", root)->AddComponent<RemoteSettingsManager>();
  i_Scene.CreateGameObject("GameManager", root)->AddComponent<GameManagerType>();
  i_Scene.CreateGameObject("ShortcutsManager", root)->AddComponent<ShortcutsManager>();
  i_Scene.CreateGameObject("LevelManager")->AddComponent<LevelManagerBase>();
}

inline void BuildSdkManagers(Engine::Scene& i_Scene) { BuildSdkManagersWith<GameManagerBase>(i_Scene); }

}  // namespace BrindleSDKSlim::Testing
