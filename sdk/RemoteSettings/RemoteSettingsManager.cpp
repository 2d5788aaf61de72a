/*
 * Raises the update event for the first completion call only; the flag is set before listeners
 * run, so one calling back cannot raise it again.
 */
#include "sdk/RemoteSettings/RemoteSettingsManager.h"

#include "engine/Data/Prefs.h"

namespace BrindleSDKSlim {

void RemoteSettingsManager::onFirebaseRemotConfigUpdatedCompletion(bool i_IsUpdated) {
  if (m_IsFirebaseRemoteCalled) return;
  m_IsFirebaseRemoteCalled = true;
  OnFirebaseRemotConfigUpdated.Raise(i_IsUpdated);
}

// Empties the whole preferences store, not just the remote values.
void RemoteSettingsManager::DeleteAllStoredKeys() { Engine::Prefs::DeleteAll(); }

}  // namespace BrindleSDKSlim
