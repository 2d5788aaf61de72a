#include "game/Autoplay/LevelEndPlayer.h"

#include <array>

#include "engine/Core/GameObject.h"
#include "engine/Input/Input.h"
#include "engine/Input/InputSystem.h"
#include "engine/Math/Random.h"
#include "game/Autoplay/UncoveredCentre.h"
#include "game/Screens/MenuManager.h"
#include "game/Screens/Screen_LevelCompleted.h"
#include "game/Screens/Screen_LevelFailed.h"
#include "game/Screens/Screen_LevelFailedwithRevive.h"
#include "sdk/Menus/Buttons/ExtendedButton.h"

namespace Popfall {

namespace {

constexpr const char* k_NoThanksButton = "No Thanks Button";

}  // namespace

LevelEndScreen* LevelEndPlayer::WaitingScreen() {
  auto* menus = BrindleSDKSlim::MenuManagerBase::TryInstance();
  if (!menus) return nullptr;
  const std::array<LevelEndScreen*, 3> screens{menus->GetMenuScreen<Screen_LevelCompleted>(),
                                               menus->GetMenuScreen<Screen_LevelFailedwithRevive>(),
                                               menus->GetMenuScreen<Screen_LevelFailed>()};
  for (LevelEndScreen* screen : screens)
    if (screen && screen->GetGameObject().ActiveInHierarchy() && !screen->IsResolved()) return screen;
  return nullptr;
}

void LevelEndPlayer::Update() {
  Engine::InputSystem* input = Engine::Input::System();
  LevelEndScreen* screen = WaitingScreen();
  if (!input || !screen) return;
  Engine::VirtualPointer& pointer = input->GetVirtualPointer();
  if (!pointer.IsIdle()) return;
  if (pointer.IsDown()) {
    pointer.Release();  // a round's steering press, cut short by the screen
    return;
  }
  const char* offer = OfferButtonOf(*screen);
  if (screen->Opening() != m_DecidedOpening) {
    m_DecidedOpening = screen->Opening();
    m_WantsOffer = offer && Engine::Random::Global().Value() < k_OfferOdds;
    m_OfferTapped = false;
  }
  if (!offer) {
    TryTap(*screen, "Tap To Restart");
  } else if (m_WantsOffer && !m_OfferTapped && TryTap(*screen, offer)) {
    m_OfferTapped = true;
    ++m_OffersTaken;
  } else if (TryTap(*screen, k_NoThanksButton)) {
    // Also what an offer comes to when no video is ready by the time "No Thanks" shows.
    ++m_OffersDeclined;
  }
}

const char* LevelEndPlayer::OfferButtonOf(const LevelEndScreen& i_Screen) const {
  if (dynamic_cast<const Screen_LevelCompleted*>(&i_Screen)) return "Claim RV Button";
  if (dynamic_cast<const Screen_LevelFailedwithRevive*>(&i_Screen)) return "Revive Button";
  return nullptr;
}

// Only an interactable button that a finger can reach is tapped; waiting for it is the tap's
// retry (the late "No Thanks", a video still loading).
bool LevelEndPlayer::TryTap(LevelEndScreen& i_Screen, const char* i_Button) {
  Engine::GameObject* object = i_Screen.GetGameObject().FindDescendant(i_Button);
  auto* button = object ? object->GetComponentInChildren<BrindleSDKSlim::ExtendedButton>() : nullptr;
  if (!button || !button->IsInteractable()) return false;
  const std::optional<Engine::Vector2> centre = UncoveredCentre(button->GetGameObject());
  if (!centre) return false;
  Engine::Input::System()->GetVirtualPointer().Tap(*centre);
  return true;
}

}  // namespace Popfall
