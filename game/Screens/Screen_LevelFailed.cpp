/*
 * Offers a single way on from a lost level: the restart button resets the game and closes the
 * screen.
 */
#include "game/Screens/Screen_LevelFailed.h"

#include "engine/Core/GameObject.h"
#include "game/GameFlow/GameManager.h"
#include "sdk/Menus/Buttons/ExtendedButton.h"

namespace Popfall {

void Screen_LevelFailed::SetRefs() {
  LevelEndScreen::SetRefs();
  Engine::GameObject* restart = GetGameObject().FindDescendant("Tap To Restart");
  m_TapToRestart = restart ? restart->GetComponent<BrindleSDKSlim::ExtendedButton>() : nullptr;
}

void Screen_LevelFailed::OnEnable() {
  LevelEndScreen::OnEnable();
  if (m_TapToRestart) m_TapToRestart->Setup([this] { Restart(); });
  ShowLevelCaption();
}

void Screen_LevelFailed::Restart() {
  // When Resolve refuses, the tap does nothing: the game is not reset and the screen is not closed
  // again.
  if (!Resolve()) return;
  GameManager::Instance().ResetGame();
  Close();
}

}  // namespace Popfall
