/*
 * Builds the map from class name to screen on waking and hands itself to the menu manager, whose
 * lookups by name end in FindScreen. ScreensList is separate from that map and serves the two
 * developer commands, so refilling it does not change which screens can be opened.
 */
#include "sdk/Menus/Screens/MenuScreensRefs.h"

#include <typeinfo>

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "sdk/Foundation/SingletonTypeName.h"
#include "sdk/Menus/Screens/MenuManagerBase.h"
#include "sdk/Menus/Screens/MenuScreenBase.h"

namespace BrindleSDKSlim {

void MenuScreensRefs::Awake() {
  MenuManagerBase::Instance().MenuScreensRefs = this;
  for (MenuScreenBase* screen : GetGameObject().GetComponentsInChildren<MenuScreenBase>(true)) {
    screen->SetRefs();
    // Dereferencing makes typeid yield the screen's derived class, the same name GetMenuScreen
    // builds from its type argument; typeid of the pointer would give every screen one key.
    AddScreen(SingletonTypeName(typeid(*screen)), *screen);
  }
}

void MenuScreensRefs::AddScreen(const std::string& i_Name, MenuScreenBase& i_MenuScreenBase) {
  // try_emplace leaves an existing entry alone, so a second screen of the same class cannot be
  // reached by name.
  MenuScreenList.try_emplace(i_Name, &i_MenuScreenBase);
}

MenuScreenBase* MenuScreensRefs::FindScreen(const std::string& i_Name) const {
  const auto it = MenuScreenList.find(i_Name);
  return it == MenuScreenList.end() ? nullptr : it->second.Get();
}

void MenuScreensRefs::FillScreensList() {
  ScreensList.clear();
  for (Engine::Transform* child : GetTransform().Children())
    if (auto* screen = child->GetGameObject().GetComponent<MenuScreenBase>())
      ScreensList.emplace_back(screen);
}

void MenuScreensRefs::HideScreensList() {
  for (const Engine::Ref<MenuScreenBase>& screen : ScreensList)
    if (screen) screen->GetGameObject().SetActive(false);
}

}  // namespace BrindleSDKSlim
