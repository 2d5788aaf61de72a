#pragma once

#include "engine/Core/Event.h"
#include "sdk/Menus/Screens/MenuManagerBase.h"

namespace Popfall {

// The game's menu wiring: the welcome screen for the merge phase, the gameplay screen for a
// round, both closed when the level is won and the one of the phase back when a level is revived.
class MenuManager : public BrindleSDKSlim::MenuManagerBase {
 public:
  static constexpr const char* k_Welcome = "Screen_Welcome";
  static constexpr const char* k_Gameplay = "Screen_Gameplay";
  static constexpr const char* k_Settings = "Screen_Settings";
  static constexpr const char* k_GDPR = "Screen_GDPR";

  static MenuManager& Instance();

  bool LevelStarted() const { return m_LevelStarted; }

  void OnRoundStart();
  void OpenMergeMenu();
  void OnLevelWin();
  void OnLevelContinue();

 protected:
  void OnStartEvent() override;

 private:
  bool m_LevelStarted = false;
  // Kept for the whole run; dropped with the manager, so no raise reaches a destroyed one.
  Engine::SubscriptionSet m_GameLoopSubscriptions;
};

}  // namespace Popfall
