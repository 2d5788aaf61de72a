#pragma once

#include <array>
#include <string>

#include "engine/Core/GameObject.h"
#include "engine/UI/RectTransform.h"
#include "game/Screens/MenuManager.h"
#include "sdk/Menus/Buttons/ExtendedButton.h"
#include "sdk/Menus/Screens/MenuScreenBase.h"
#include "sdk/Menus/Screens/MenuScreensRefs.h"
#include "tests/support/ControlWorld.h"

namespace Popfall::Testing {

// The game with its screens, tapped through the pointer where the buttons are drawn.
class ScreensWorld : public ControlWorld {
 public:
  using ControlWorld::ControlWorld;

  // The first extended button on or below the named object of the named screen.
  static BrindleSDKSlim::ExtendedButton* ButtonOf(const std::string& i_Screen, const std::string& i_Object) {
    auto* registry = MenuManager::Instance().MenuScreensRefs.Get();
    auto* screen = registry ? registry->FindScreen(i_Screen) : nullptr;
    Engine::GameObject* object = screen ? screen->GetGameObject().FindDescendant(i_Object) : nullptr;
    return object ? object->GetComponentInChildren<BrindleSDKSlim::ExtendedButton>(true) : nullptr;
  }

  static Engine::Vector2 CentreOf(const BrindleSDKSlim::ExtendedButton& i_Button) {
    std::array<Engine::Vector2, 4> corners;
    i_Button.GetGameObject().GetComponent<Engine::RectTransform>()->ScreenCorners(corners);
    return (corners[0] + corners[2]) * 0.5f;
  }

  // A finger's tap on the button's centre, and a few frames for what it starts.
  void Tap(const std::string& i_Screen, const std::string& i_Object) {
    BrindleSDKSlim::ExtendedButton* button = ButtonOf(i_Screen, i_Object);
    ASSERT_NE(button, nullptr) << i_Screen << " / " << i_Object;
    Pointer().Tap(CentreOf(*button));
    RunFrames(3);
  }

  void RunSeconds(double i_Seconds) { Game().RunSeconds(i_Seconds); }
  static bool IsOpen(const char* i_Screen) { return MenuManager::Instance().IsScreenOpened(i_Screen); }
};

}  // namespace Popfall::Testing
