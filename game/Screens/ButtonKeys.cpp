/*
 * Turns key presses into whole presses of on-screen buttons, so the keyboard is bound by the same
 * limits as a finger. The lookup runs from the open welcome screen down to the button each time
 * and keeps nothing between frames. A missing link gives null, which the press turns into false.
 */
#include "game/Screens/ButtonKeys.h"

#include "engine/Core/GameObject.h"
#include "engine/Input/Input.h"
#include "engine/UI/PointerEventData.h"
#include "game/Screens/BuyButton.h"
#include "game/Screens/MenuManager.h"
#include "game/Screens/Screen_Welcome.h"
#include "sdk/Menus/Buttons/ExtendedButton.h"

namespace Popfall {

namespace {

Screen_Welcome* OpenWelcome() {
  if (MenuManager::IsInstanceNull()) return nullptr;
  auto* screen = MenuManager::Instance().GetMenuScreen<Screen_Welcome>();
  return screen && screen->GetGameObject().ActiveInHierarchy() ? screen : nullptr;
}

}  // namespace

void ButtonKeys::Update() {
  using Engine::Key;
  // One condition for the three keys, so two of them going down in the same frame still press
  // once.
  if (Engine::Input::GetKeyDown(Key::Space) || Engine::Input::GetKeyDown(Key::Return) ||
      Engine::Input::GetKeyDown(Key::KeypadEnter))
    StartRoundLikeButton();
  if (Engine::Input::GetKeyDown(Key::D)) BuyDartLikeButton();
}

BrindleSDKSlim::ExtendedButton* ButtonKeys::StartButton() {
  Screen_Welcome* welcome = OpenWelcome();
  return welcome ? welcome->TapToStart() : nullptr;
}

BrindleSDKSlim::ExtendedButton* ButtonKeys::PurchaseButton(const char* i_Name) {
  Screen_Welcome* welcome = OpenWelcome();
  Engine::GameObject* object = welcome ? welcome->GetGameObject().FindDescendant(i_Name) : nullptr;
  BuyButton* buy = object ? object->GetComponent<BuyButton>() : nullptr;
  return buy ? buy->Button() : nullptr;
}

bool ButtonKeys::Press(BrindleSDKSlim::ExtendedButton* i_Button) {
  if (!i_Button || !i_Button->IsInteractable()) return false;
  // One event object serves all three calls, and they go out in the order of a real tap.
  Engine::PointerEventData data;
  data.pointerPress = &i_Button->GetGameObject();
  i_Button->OnPointerDown(data);
  i_Button->OnPointerUp(data);
  i_Button->OnPointerClick(data);
  return true;
}

}  // namespace Popfall
