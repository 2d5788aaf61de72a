#pragma once

#include <string>
#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "sdk/Config/ePopupMode.h"
#include "sdk/Menus/RateUs/RateUsPopupSchema.h"

namespace Engine {
class Button;
class GameObject;
class Image;
}  // namespace Engine

namespace BrindleSDKSlim {

// Asks the player to rate the game, at most once per configured level (when that level loads or
// is completed, as the settings say) and never again once the player answered Yes or No. The
// player lights one to five stars and answers Yes, No or Later; a five-star Yes opens the game's
// store page. The component stays enabled to hear the level events; CanvasRoot is what shows.
class RateUsPopUp : public Engine::Component {
 public:
  // (show reason, "Later" / "No" / "Yes", stars): raised on every answer; analytics reports it.
  static inline Engine::Event<const std::string&, const std::string&, int> OnRateUsEvent;
  // The store identifier whose page was opened; analytics logs it.
  static inline Engine::Event<const std::string&> OnStorePageOpened;

  static constexpr const char* k_AllowedKey = "IsAllowedToShow";
  static constexpr const char* k_ShownLevelsKey = "RateUsLevelsBlackList";
  static constexpr const char* k_StorePageAddress = "https://play.google.com/store/apps/details?id=";

  // Scene data; a missing entry is skipped.
  Engine::Ref<Engine::Button> ButtonLater;
  Engine::Ref<Engine::Button> ButtonNo;
  Engine::Ref<Engine::Button> ButtonYes;
  Engine::Ref<Engine::GameObject> CanvasRoot;
  RateUsPopupSchema SelectedSchema;
  bool StarsOnByDefault = true;
  std::vector<Engine::Ref<Engine::Image>> Stars;               // left to right
  std::vector<Engine::Ref<Engine::Button>> StarsButtons;       // siblings in star order

  static bool IsRateUsEnabled();
  static bool IsAllowedToShow();
  static void SetIsAllowedToShow(bool i_Value);
  static std::string RateUsLevelsBlackList();
  int NumberOfStars() const;
  bool IsFiveStars() const;
  bool IsShown() const;
  const std::string& ShowReason() const { return m_ShowReason; }

  // Shows the popup when the rules allow it at this level and event; true when it did.
  bool TryShowRateUsOnSpecificLevel(int i_LevelId, ePopupMode i_PopupMode);
  void ShowRateUs();
  void CloseRateUs();

  void StarButtonOnClick(const Engine::Button& i_Button);
  void ButtonLaterOnClick();
  void ButtonNoOnClick();
  void ButtonYesOnClick();

  void OnEnable() override;
  void OnDisable() override;

 private:
  static std::string LevelMark(int i_LevelId);
  void OpenStorePage();

  Engine::SubscriptionSet m_Subscriptions;
  bool m_IsShownRateUs = false;
  std::string m_ShowReason;
};

}  // namespace BrindleSDKSlim
