/*
 * Holds the action texts that ShortcutsManager compares with the name it receives. The same texts
 * stand in the shortcut settings, so changing one here disconnects the settings that still use the
 * old wording.
 */
#pragma once

#include <string_view>

namespace BrindleSDKSlim {

// Names of the developer shortcut actions, matched exactly.
struct ShortcutsActionsBase {
  static constexpr std::string_view LevelComplete = "Level Complete";
  // It begins with the whole text of LevelFailed, so a prefix comparison would confuse the two.
  static constexpr std::string_view LevelFailedWithRevive = "Level Failed With Revive";
  static constexpr std::string_view LevelFailed = "Level Failed";
  static constexpr std::string_view PrevLevel = "Previous Level";
  static constexpr std::string_view NextLevel = "Next Level";
  static constexpr std::string_view ResetLevel = "Reset Level";
  static constexpr std::string_view ResetGame = "Reset Game";
  static constexpr std::string_view ToggleGameLoopButtons = "Toggle GameLoop Buttons";
  static constexpr std::string_view ToggleGDPRScreen = "Toggle GDPR Screen";
  static constexpr std::string_view ShowBanner = "Show Banner";
  static constexpr std::string_view HideBanner = "Hide Banner";
  // Raises the event OnEditorPauseToggle in ShortcutsManager, where the level and reset actions
  // call a registered callback instead.
  static constexpr std::string_view EditorPauseToggle = "Editor Pause Toggle";
  // Editor commands; they do nothing in the game.
  static constexpr std::string_view OpenGameSettings = "Open Game Settings";
  static constexpr std::string_view OpenGameConfig = "Open Game Config";
  static constexpr std::string_view SetExtendedHierarchy = "Set Extended Hierarchy";
};

}  // namespace BrindleSDKSlim
