#pragma once

#include "engine/Core/Ref.h"
#include "sdk/Foundation/Singleton.h"

namespace BrindleSDKSlim {

class GameManagerBase;
class RemoteSettingsManager;
class SplashScreenManager;
class StorageManagerBase;

// The root object of the SDK managers. Its wake switches the engine's log output off for the
// rest of the session, unless the run chose a log level (the executable always does).
class ManagersBase : public Singleton<ManagersBase> {
 public:
  bool IsHapticEnabled = true;
  // Child managers, found among the descendants at wake.
  Engine::Ref<SplashScreenManager> SplashScreen;
  Engine::Ref<RemoteSettingsManager> RemoteSettings;
  Engine::Ref<StorageManagerBase> Storage;
  Engine::Ref<GameManagerBase> GameManager;

  // Debug entry points: send the matching developer shortcuts.
  void SimulateLevelCompleted();
  void SimulateLevelFailedWithRevive();
  void SimulateLevelFailed();

 protected:
  void OnAwakeEvent() override;
};

}  // namespace BrindleSDKSlim
