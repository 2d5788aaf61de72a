/*
 * Turns screen names into calls on the registered screens and tracks which ones are fully open. A
 * request goes through FindScreen to the screen's own Open or Close, and the screen reports back
 * through the OnMenu_ hooks. During normal use the two End hooks maintain OpenedScreens, so a
 * screen still fading in is not listed and one fading out still is.
 */
#include "sdk/Menus/Screens/MenuManagerBase.h"

#include <algorithm>

#include "engine/Core/GameObject.h"
#include "sdk/GameFlow/GameManagerBase.h"
#include "sdk/Menus/Screens/MenuScreenBase.h"
#include "sdk/Menus/Screens/MenuScreensRefs.h"

namespace BrindleSDKSlim {

void MenuManagerBase::OnEnableEvent() {
  m_ResetSubscription.Add(GameManagerBase::OnGameReset, [this] { OnCoreLoop_Reset(); });
}

void MenuManagerBase::OnDisableEvent() { m_ResetSubscription.Clear(); }

MenuScreenBase* MenuManagerBase::FindScreen(const std::string& i_Name) const {
  const BrindleSDKSlim::MenuScreensRefs* registry = MenuScreensRefs.Get();
  return registry ? registry->FindScreen(i_Name) : nullptr;
}

void MenuManagerBase::OpenMenuScreen(const std::string& i_MenuScreen) {
  if (MenuScreenBase* screen = FindScreen(i_MenuScreen)) screen->Open();
}

void MenuManagerBase::OpenMenuScreen(const std::string& i_MenuScreen, bool i_Animate) {
  if (MenuScreenBase* screen = FindScreen(i_MenuScreen)) screen->Open(i_Animate);
}

void MenuManagerBase::CloseMenuScreen(const std::string& i_MenuScreen) {
  if (MenuScreenBase* screen = FindScreen(i_MenuScreen)) screen->Close();
}

void MenuManagerBase::CloseMenuScreen(const std::string& i_MenuScreen, bool i_Animate) {
  if (MenuScreenBase* screen = FindScreen(i_MenuScreen)) screen->Close(i_Animate);
}

// Asks every registered screen to close, whether or not it is listed as open, each with its own
// default animation setting.
void MenuManagerBase::CloseAll() {
  if (!MenuScreensRefs) return;
  for (const auto& [name, screen] : MenuScreensRefs->MenuScreenList)
    if (screen) screen->Close();
}

bool MenuManagerBase::IsScreenOpened(const std::string& i_MenuScreen) const {
  // Two kinds of name meet here: the registry is keyed by class name, while OpenedScreens holds
  // object names. The screen is therefore looked up first and its GetName() is what gets compared.
  const MenuScreenBase* screen = FindScreen(i_MenuScreen);
  return screen &&
         std::find(OpenedScreens.begin(), OpenedScreens.end(), screen->GetName()) != OpenedScreens.end();
}

void MenuManagerBase::OnCoreLoop_Reset() {
  // Cleared by hand because a screen's Reset sends no close notification that would remove its
  // entry.
  OpenedScreens.clear();
  if (!MenuScreensRefs) return;
  for (const auto& [name, screen] : MenuScreensRefs->MenuScreenList)
    if (screen) screen->Reset();
}

void MenuManagerBase::OnMenu_ScreenOpenStart(MenuScreenBase& /*i_MenuScreen*/) {}

void MenuManagerBase::OnMenu_ScreenOpenEnd(MenuScreenBase& i_MenuScreen) {
  // A screen reopened during its close fade is still recorded: keep one entry.
  const std::string& name = i_MenuScreen.GetName();
  if (std::find(OpenedScreens.begin(), OpenedScreens.end(), name) == OpenedScreens.end())
    OpenedScreens.push_back(name);
}

void MenuManagerBase::OnMenu_ScreenCloseStart(MenuScreenBase& /*i_MenuScreen*/) {}

void MenuManagerBase::OnMenu_ScreenCloseEnd(MenuScreenBase& i_MenuScreen) {
  // A screen closed before its opening fade completed was never recorded, so a missing name is
  // normal here.
  const auto it = std::find(OpenedScreens.begin(), OpenedScreens.end(), i_MenuScreen.GetName());
  if (it != OpenedScreens.end()) OpenedScreens.erase(it);
}

}  // namespace BrindleSDKSlim
