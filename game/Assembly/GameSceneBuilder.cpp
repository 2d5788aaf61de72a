/*
 * Assembles the game scene in code, in one fixed order. The SDK's manager bases are first told
 * which game classes to create, then the managers root is filled, templates are registered ahead
 * of the pool manager, and the camera rig, levels, screens, tutorials and rating popup follow. The
 * helpers keep no state between them: they pass the scene along and read the configuration and
 * level library singletons. The popup step finds the root by its name, so it depends on the root
 * having been built.
 */
#include "game/Assembly/GameSceneBuilder.h"

#include <string>
#include <string_view>
#include <unordered_set>

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Core/Scene.h"
#include "game/Assembly/AdsManager.h"
#include "game/Assembly/AdsTemplates.h"
#include "game/Assembly/AnalyticsManager.h"
#include "game/Assembly/InputTemplates.h"
#include "game/Assembly/SoundTemplates.h"
#include "game/Camera/CameraRigTemplate.h"
#include "game/Config/GameConfig.h"
#include "game/Economy/EconomyHandler.h"
#include "game/GameFlow/GameManager.h"
#include "game/GameFlow/LevelManager.h"
#include "game/Gameplay/Dart/DartTemplate.h"
#include "game/Gameplay/Targets/TargetTemplates.h"
#include "game/Levels/LevelBuilder.h"
#include "game/Levels/LevelLibrary.h"
#include "game/Pools/PoolManager.h"
#include "game/Screens/HUDManager.h"
#include "game/Screens/HudTemplate.h"
#include "game/Screens/MenuManager.h"
#include "game/Screens/RateUsPopupTemplate.h"
#include "game/Screens/ScreenTemplates.h"
#include "game/Sound/SoundManager.h"
#include "game/Storage/StorageManager.h"
#include "game/Tutorials/TutorialTemplates.h"
#include "sdk/Analytics/AnalyticsSceneBuilder.h"
#include "sdk/DebugPanels/DebugPanelTemplates.h"
#include "sdk/GameFlow/CultureInfoManager.h"
#include "sdk/GameFlow/ManagersBase.h"
#include "sdk/GameFlow/SplashScreenManager.h"
#include "sdk/Menus/RateUs/InteractionManager.h"
#include "sdk/Menus/RateUs/RateUsPopUp.h"
#include "sdk/RemoteSettings/RemoteSettingsManager.h"
#include "sdk/Tools/ShortcutKeyboardInput.h"
#include "sdk/Tools/ShortcutsManager.h"

namespace Popfall {

namespace {

using namespace BrindleSDKSlim;

// Puts T on a new object of its own and returns the component, so callers can configure it further
// or reach its object.
template <typename T>
T& AddManager(Engine::Scene& i_Scene, const char* i_Name, Engine::GameObject* i_Parent) {
  return *i_Scene.CreateGameObject(i_Name, i_Parent)->AddComponent<T>();
}

// A manager looked up before its object exists is made as the game's class, never the SDK base.
void UseGameManagerTypes() {
  // The class named here has to match the one placed in the scene, as StorageManager does below;
  // otherwise an early look-up and the builder would work with different types.
  GameManagerBase::SetCreatedType<GameManager>();
  LevelManagerBase::SetCreatedType<LevelManager>();
  StorageManagerBase::SetCreatedType<StorageManager>();
  PoolManagerBase::SetCreatedType<PoolManager>();
  SoundManagerBase::SetCreatedType<SoundManager>();
  MenuManagerBase::SetCreatedType<MenuManager>();
  AnalyticsManagerBase::SetCreatedType<AnalyticsManager>();
  AdsManagerBase::SetCreatedType<AdsManager>();
  HUDManagerBase::SetCreatedType<HUDManager>();
}

void BuildManagersRoot(Engine::Scene& i_Scene) {
  Engine::GameObject* root = i_Scene.CreateGameObject("Managers");
  root->AddComponent<ManagersBase>();
  AddManager<CultureInfoManager>(i_Scene, "CultureInfoManager", root);
  AddManager<SplashScreenManager>(i_Scene, "SplashScreen", root);  // no splash art is shipped yet
  AddManager<StorageManager>(i_Scene, "StorageManager", root);
  // The shipped defaults go in as soon as the settings object exists, before the game, economy and
  // ads managers are added.
  ApplyShippedRemoteDefaults(
      AddManager<RemoteSettingsManager>(i_Scene, "RemoteSettingsManager", root).GetGameObject());
  // The argument is evaluated first, so the analytics manager is in the scene before its modules
  // are built.
  BuildAnalyticsModules(i_Scene, AddManager<AnalyticsManager>(i_Scene, "AnalyticsManager", root));
  AddManager<GameManager>(i_Scene, "GameManager", root);
  AddManager<EconomyHandler>(i_Scene, "EconomyHandler", root);
  AddManager<MenuManager>(i_Scene, "MenuManager", root);
  ShortcutsManager& shortcuts = AddManager<ShortcutsManager>(i_Scene, "ShortcutsManager", root);
  shortcuts.GetGameObject().AddComponent<ShortcutKeyboardInput>();
  AddInputManagers(i_Scene, root);
  AddSoundManagers(i_Scene, root);  // the sound manager wakes at its execution order, -50
  AddAdsManagers(i_Scene, root);    // the ads manager wakes at -80
  BuildHud(i_Scene, root);
}

// Levels are built under the level manager's object, which stands outside the managers root.
void BuildLevels(Engine::Scene& i_Scene) {
  LevelLibrary& library = LevelLibrary::Instance();
  library.EnsureLoaded();
  Engine::GameObject* manager = i_Scene.CreateGameObject("LevelManager");
  manager->AddComponent<LevelManager>();
  // Holds views into the configured names, not copies, so that list must not change during the
  // loop. A sequence of A, B, A builds two levels.
  std::unordered_set<std::string_view> built;
  for (const std::string& name : GameConfig::Instance().Levels.Levels) {
    if (built.contains(name)) continue;  // a name listed twice plays the same level
    const LevelFile* file = library.Find(name);
    if (!file) {
      Engine::Log::Warn("level '{}' has no level file; it is left out", name);
      continue;
    }
    LevelBuilder::Build(i_Scene, manager, *file);
    // Recorded only after a build: a name without a file is not remembered, so listing it twice
    // warns twice.
    built.insert(name);
  }
}

// The popup on its canvas, and the manager that gives other code a handle on it.
void AddRateUsPopup(Engine::Scene& i_Scene) {
  RateUsPopUp& popup = BuildRateUsPopup(i_Scene);
  AddManager<InteractionManager>(i_Scene, "InteractionManager", i_Scene.Find("Managers")).RateUsPopup =
      &popup;
}

}  // namespace

void BuildGameScene(Engine::Scene& i_Scene) {
  // Has to come before the objects below, whose code may look a manager up while the scene is
  // still being built.
  UseGameManagerTypes();
  RegisterDebugPanelTemplates(i_Scene);  // made at the game manager's wake in a debug build
  BuildManagersRoot(i_Scene);
  RegisterDartTemplates(i_Scene);
  RegisterTargetTemplates(i_Scene);
  RegisterCollectableTemplates(i_Scene);
  AddManager<PoolManager>(i_Scene, "PoolManager", nullptr);
  BuildCameraRig(i_Scene);
  BuildLevels(i_Scene);
  BuildScreens(i_Scene);
  BuildTutorials(i_Scene);
  AddRateUsPopup(i_Scene);
}

}  // namespace Popfall
