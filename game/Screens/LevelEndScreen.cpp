/*
 * Keeps a flag and a counter so that a choice counts once per opening. OnEnable clears the flag,
 * Resolve sets it for the first caller and refuses the rest, and OnDisable sets it again. SetRefs
 * has to run before ShowLevelCaption, which does nothing without the caption text.
 */
#include "game/Screens/LevelEndScreen.h"

#include "engine/Core/GameObject.h"
#include "engine/UI/Text.h"
#include "game/Config/GameConfig.h"
#include "game/Storage/StorageManager.h"
#include "sdk/Menus/HUD/HUDManagerBase.h"

namespace Popfall {

std::string LevelEndScreen::LevelCaption(int i_Level) {
  return std::string(BrindleSDKSlim::HUDManagerBase::k_LevelCaption) + std::to_string(i_Level);
}

BrindleSDKSlim::TweenData LevelEndScreen::NoThanksTweenData() {
  const auto& menus = GameConfig::Instance().Menus;
  BrindleSDKSlim::TweenData data;
  data.Delay = menus.TimeToShowNoThanks;
  data.Duration = menus.ShowNoThanksDuration;
  data.Ease = menus.ShowNoThanksEase;
  return data;
}

void LevelEndScreen::SetRefs() {
  MenuScreenBase::SetRefs();
  Engine::GameObject* caption = GetGameObject().FindDescendant("Level ID");
  m_LevelNumber = caption ? caption->GetComponent<Engine::Text>() : nullptr;
}

void LevelEndScreen::OnEnable() {
  ++m_Opening;
  m_IsResolved = false;
}

void LevelEndScreen::OnDisable() {
  // A callback that kept Opening() as 1 finds 2 once the screen is closed and 3 after it reopens,
  // so it can't match a later opening.
  ++m_Opening;
  m_IsResolved = true;
}

bool LevelEndScreen::Resolve() {
  if (m_IsResolved) return false;
  m_IsResolved = true;
  return true;
}

void LevelEndScreen::ShowLevelCaption() {
  if (m_LevelNumber) m_LevelNumber->SetText(LevelCaption(StorageManager::Instance().CurrentLevel()));
}

}  // namespace Popfall
