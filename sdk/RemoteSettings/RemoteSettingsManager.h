#pragma once

#include "engine/Core/Event.h"
#include "sdk/Foundation/Singleton.h"
#include "sdk/RemoteSettings/FirebaseRemoteConfigBase.h"

namespace BrindleSDKSlim {

// Owns the remote-configuration values: prepares them at wake and reports, once per run, that
// the remote configuration was updated (true) or given up (false).
class RemoteSettingsManager : public Singleton<RemoteSettingsManager> {
 public:
  static inline Engine::Event<bool> OnFirebaseRemotConfigUpdated;

  float FirebaseRemoteConfigTimeout = 3.f;
  bool IgnoreRemoteConfigInEditor = false;
  FirebaseRemoteConfigBase FirebaseRemoteConfig;

  void onFirebaseRemotConfigUpdatedCompletion(bool i_IsUpdated);
  void onFirebaseRemotConfigUpdatedCompletionDelayed() { onFirebaseRemotConfigUpdatedCompletion(false); }
  bool IsFirebaseRemoteCalled() const { return m_IsFirebaseRemoteCalled; }

  // Development commands.
  void SetProductionMode() { FirebaseRemoteConfig.FetchTimeSpanHours = 6; }
  void SetTestMode() { FirebaseRemoteConfig.FetchTimeSpanHours = 0; }
  void DeleteAllStoredKeys();

 protected:
  void OnAwakeEvent() override { FirebaseRemoteConfig.Prepare(); }

 private:
  bool m_IsFirebaseRemoteCalled = false;
};

}  // namespace BrindleSDKSlim
