#pragma once

#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "sdk/Menus/Screens/MenuScreenBase.h"

namespace Engine {
class GameObject;
}

namespace BrindleSDKSlim {
class ExtendedButton;
}

namespace Popfall {

// The merge phase's screen: the start button, the purchase buttons, and the settings or the
// vibration button as the menu record chooses.
class Screen_Welcome : public BrindleSDKSlim::MenuScreenBase {
 public:
  BrindleSDKSlim::ExtendedButton* TapToStart() const { return m_TapToStart.Get(); }

  void SetRefs() override;
  void Reset() override;
  void OnEnable() override;
  void OnDisable() override;

  // StartGame while the game is idle, then StartRound.
  static void StartAction();

 private:
  void ShowSettingsOrVibration();

  Engine::Ref<BrindleSDKSlim::ExtendedButton> m_TapToStart;
  Engine::Ref<Engine::GameObject> m_SettingsButton;
  Engine::Ref<Engine::GameObject> m_VibrationButton;
  Engine::SubscriptionSet m_Subscriptions;
};

}  // namespace Popfall
