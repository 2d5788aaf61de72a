/*
 * Collects the child managers at wake, so that other code can reach them through this one object,
 * and turns three debug calls into developer shortcuts.
 */
#include "sdk/GameFlow/ManagersBase.h"

#include "engine/Core/Log.h"
#include "sdk/GameFlow/GameManagerBase.h"
#include "sdk/GameFlow/SplashScreenManager.h"
#include "sdk/RemoteSettings/RemoteSettingsManager.h"
#include "sdk/Storage/StorageManagerBase.h"
#include "sdk/Tools/ShortcutsActionsBase.h"
#include "sdk/Tools/ShortcutsManager.h"

namespace BrindleSDKSlim {

void ManagersBase::OnAwakeEvent() {
  // Comes before the lookups, so they already run under the session's log setting.
  Engine::Log::SwitchOffUnlessChosen();
  Engine::GameObject& root = GetGameObject();
  SplashScreen = root.GetComponentInChildren<SplashScreenManager>(true);
  RemoteSettings = root.GetComponentInChildren<RemoteSettingsManager>(true);
  Storage = root.GetComponentInChildren<StorageManagerBase>(true);
  GameManager = root.GetComponentInChildren<GameManagerBase>(true);
}

// Goes through the shortcut rather than calling GameManager, so what happens depends on whoever
// handles LevelComplete; the two methods below work alike.
void ManagersBase::SimulateLevelCompleted() {
  ShortcutsManager::Instance().TriggerShortcut(ShortcutsActionsBase::LevelComplete);
}

void ManagersBase::SimulateLevelFailedWithRevive() {
  ShortcutsManager::Instance().TriggerShortcut(ShortcutsActionsBase::LevelFailedWithRevive);
}

void ManagersBase::SimulateLevelFailed() {
  ShortcutsManager::Instance().TriggerShortcut(ShortcutsActionsBase::LevelFailed);
}

}  // namespace BrindleSDKSlim
