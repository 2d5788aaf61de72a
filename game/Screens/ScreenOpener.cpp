#include "game/Screens/ScreenOpener.h"

#include <iostream>

#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "game/Screens/MenuManager.h"
#include "game/Screens/SettingsButton.h"
#include "sdk/Menus/RateUs/InteractionManager.h"
#include "sdk/Menus/Screens/MenuScreenBase.h"
#include "sdk/Menus/Screens/MenuScreensRefs.h"

namespace Popfall {

void ScreenOpener::Update() {
  if (m_HasOpened) return;
  m_HasOpened = true;
  if (m_ScreenName == k_RateUsPopup) {
    BrindleSDKSlim::InteractionManager::Instance().ShowRateUsPopup();
    return;
  }
  MenuManager& menus = MenuManager::Instance();
  if (!menus.MenuScreensRefs || !menus.MenuScreensRefs->FindScreen(m_ScreenName)) {
    // On stderr: the developer log is off in a normal run.
    std::cerr << "--open: no screen is named '" << m_ScreenName << "'\n";
    return;
  }
  if (m_ScreenName == MenuManager::k_Settings) {
    SettingsButton::OpenSettings();
    return;
  }
  // The welcome screen may still be fading in, so open is what is active, recorded or not.
  for (const auto& [name, screen] : menus.MenuScreensRefs->MenuScreenList)
    if (screen && screen->GetGameObject().ActiveInHierarchy()) menus.CloseMenuScreen(name, false);
  menus.OpenMenuScreen(m_ScreenName);
}

void AddScreenOpener(Engine::Scene& i_Scene, const std::string& i_ScreenName) {
  i_Scene.CreateGameObject("Screen Opener")->AddComponent<ScreenOpener>()->m_ScreenName = i_ScreenName;
}

}  // namespace Popfall
