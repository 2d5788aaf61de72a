/*
 * Moves the HUD above or below the screens as levels end and begin, and passes presses of its
 * input area on to the input manager. The level events drive a single switch that sets both the
 * drawing order and whether the input area takes touches, so the two cannot drift apart.
 */
#include "game/Screens/HUDManager.h"

#include "engine/Core/GameObject.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasGroup.h"
#include "game/Input/InputManager.h"
#include "game/Screens/HudTemplate.h"
#include "game/Screens/ScreenTemplates.h"
#include "sdk/GameFlow/GameManagerBase.h"
#include "sdk/Menus/Buttons/ExtendedButton.h"

namespace Popfall {

using BrindleSDKSlim::GameManagerBase;

void HUDManager::OnEnableEvent() {
  HUDManagerBase::OnEnableEvent();
  for (auto* levelEnd : {&GameManagerBase::OnLevelCompleted, &GameManagerBase::OnLevelFailed,
                         &GameManagerBase::OnLevelFailedNoContinue})
    m_LevelEndSubscriptions.Add(*levelEnd, [this] { SetAboveScreens(true); });
  // Each way out of a level-end screen has to be listed here, or the input area would go on
  // letting presses through during play.
  for (auto* back : {&GameManagerBase::OnLevelLoaded, &GameManagerBase::OnLevelContinue,
                     &GameManagerBase::OnGameReset, &GameManagerBase::OnLevelReset})
    m_LevelEndSubscriptions.Add(*back, [this] { SetAboveScreens(false); });
}

void HUDManager::OnDisableEvent() {
  m_LevelEndSubscriptions.Clear();
  HUDManagerBase::OnDisableEvent();
}

void HUDManager::SetAboveScreens(bool i_Above) {
  m_AboveScreens = i_Above;
  // One more than the screens' order is enough to draw over them.
  if (Engine::Canvas* canvas = HUDCanvas()) canvas->sortingOrder = i_Above ? k_ScreensSortingOrder + 1 : k_HudSortingOrder;
  BrindleSDKSlim::ExtendedButton* input = InputButton();
  if (!input) return;
  Engine::GameObject& area = input->GetGameObject();
  Engine::CanvasGroup* group = area.GetComponent<Engine::CanvasGroup>();
  // The group is added at the first switch and found again at later ones.
  if (!group) group = area.AddComponent<Engine::CanvasGroup>();
  group->blocksRaycasts = !i_Above;
}

void HUDManager::InputDown() { InputManager::Instance().InputDown(); }

void HUDManager::InputUp() { InputManager::Instance().InputUp(); }

}  // namespace Popfall
