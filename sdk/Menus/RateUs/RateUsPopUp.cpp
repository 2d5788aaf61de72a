/*
 * Level events lead to TryShowRateUsOnSpecificLevel, which checks the settings, the remote switch
 * and two stored values before it activates CanvasRoot. Star taps swap sprites, and those sprites
 * are the record of the rating: the Yes handler reads them both to report the star count and to
 * decide on the store page. Each answer raises OnRateUsEvent and then closes the popup, while Yes
 * and No first store that it may not be shown again. The handlers are connected in OnEnable and
 * dropped in OnDisable.
 */
#include "sdk/Menus/RateUs/RateUsPopUp.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Data/Prefs.h"
#include "engine/Platform/Platform.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "sdk/Config/GameSettings.h"
#include "sdk/GameFlow/GameManagerBase.h"
#include "sdk/RemoteSettings/RemoteSettingsManager.h"
#include "sdk/Storage/StorageManagerBase.h"
#include "sdk/Storage/StoredBool.h"

namespace BrindleSDKSlim {

namespace {

// A store identifier is a package name: letters, digits, '_' and '.'. Anything else would change
// the link it is put into, so it opens nothing.
bool IsRateUsStoreId(std::string_view i_Id) {
  // The lambda takes unsigned char because std::isalnum is undefined for negative values, which a
  // plain char can hold for non-ASCII bytes.
  return !i_Id.empty() && std::all_of(i_Id.begin(), i_Id.end(), [](unsigned char c) {
    return std::isalnum(c) || c == '_' || c == '.';
  });
}

}  // namespace

bool RateUsPopUp::IsRateUsEnabled() {
  return RemoteSettingsManager::Instance().FirebaseRemoteConfig.IsRateUsEnabled.Value();
}

bool RateUsPopUp::IsAllowedToShow() { return ReadStoredBool(k_AllowedKey, true); }

void RateUsPopUp::SetIsAllowedToShow(bool i_Value) { WriteStoredBool(k_AllowedKey, i_Value); }

std::string RateUsPopUp::RateUsLevelsBlackList() { return Engine::Prefs::GetString(k_ShownLevelsKey); }

// The underscores on both sides keep a search for level 1 ("_1_") from matching inside "_11_".
// Marks are simply appended, so levels 3 and 12 are stored as "_3__12_".
std::string RateUsPopUp::LevelMark(int i_LevelId) { return "_" + std::to_string(i_LevelId) + "_"; }

int RateUsPopUp::NumberOfStars() const {
  return static_cast<int>(std::count_if(Stars.begin(), Stars.end(), [this](const auto& i_Star) {
    return i_Star && i_Star->sprite == SelectedSchema.StarOn;
  }));
}

// Looks for a star that is off instead of counting five that are on, so null entries do not count
// against the rating and an empty list passes.
bool RateUsPopUp::IsFiveStars() const {
  return std::none_of(Stars.begin(), Stars.end(),
                      [this](const auto& i_Star) { return i_Star && i_Star->sprite == SelectedSchema.StarOff; });
}

bool RateUsPopUp::IsShown() const { return CanvasRoot && CanvasRoot->ActiveSelf(); }

void RateUsPopUp::OnEnable() {
  if (ButtonLater) m_Subscriptions.Add(ButtonLater->onClick, [this] { ButtonLaterOnClick(); });
  if (ButtonNo) m_Subscriptions.Add(ButtonNo->onClick, [this] { ButtonNoOnClick(); });
  if (ButtonYes) {
    m_Subscriptions.Add(ButtonYes->onClick, [this] { ButtonYesOnClick(); });
    // With stars unlit at the start, Yes stays blocked until the first star tap enables it, so a
    // Yes always follows a choice.
    if (!StarsOnByDefault) ButtonYes->SetInteractable(false);
  }
  for (const Engine::Ref<Engine::Button>& star : StarsButtons) {
    if (!star) continue;
    // Each handler captures its own button, because StarButtonOnClick works out the rating from
    // that button's sibling index.
    Engine::Button* button = star.Get();
    m_Subscriptions.Add(button->onClick, [this, button] { StarButtonOnClick(*button); });
  }
  m_Subscriptions.Add(GameManagerBase::OnLevelLoaded, [this] {
    TryShowRateUsOnSpecificLevel(StorageManagerBase::Instance().CurrentLevel(), ePopupMode::LevelLoad);
  });
  m_Subscriptions.Add(GameManagerBase::OnLevelCompleted, [this] {
    TryShowRateUsOnSpecificLevel(StorageManagerBase::Instance().CurrentLevel(), ePopupMode::LevelComplete);
  });
}

void RateUsPopUp::OnDisable() { m_Subscriptions.Clear(); }

bool RateUsPopUp::TryShowRateUsOnSpecificLevel(int i_LevelId, ePopupMode i_PopupMode) {
  m_IsShownRateUs = false;
  const RateUsEditor& settings = GameSettings::Instance().RateUs;
  const std::vector<int>& levels = settings.RateUsLevels;
  const std::string mark = LevelMark(i_LevelId);
  if (!IsRateUsEnabled() || i_PopupMode != settings.RateUsPopupMode ||
      std::find(levels.begin(), levels.end(), i_LevelId) == levels.end() ||
      RateUsLevelsBlackList().find(mark) != std::string::npos || !IsAllowedToShow())
    return false;
  // The mark is written as soon as the popup is due, not when it is answered, so a level answered
  // with Later does not ask again.
  Engine::Prefs::SetString(k_ShownLevelsKey, RateUsLevelsBlackList() + mark);
  ShowRateUs();
  m_IsShownRateUs = true;
  m_ShowReason = "level_" + std::to_string(i_LevelId);
  return m_IsShownRateUs;
}

void RateUsPopUp::ShowRateUs() {
  if (CanvasRoot) CanvasRoot->SetActive(true);
}

void RateUsPopUp::CloseRateUs() {
  if (CanvasRoot) CanvasRoot->SetActive(false);
}

void RateUsPopUp::StarButtonOnClick(const Engine::Button& i_Button) {
  if (ButtonYes) ButtonYes->SetInteractable(true);
  // The sibling index is compared with positions in Stars, so both must run in the same order from
  // 0. Tapping the third button gives index 2 and lights stars 0, 1 and 2; tapping a lower star
  // afterwards turns the higher ones off.
  const int tapped = i_Button.GetTransform().GetSiblingIndex();
  for (int i = 0; i < static_cast<int>(Stars.size()); ++i)
    if (Stars[i]) Stars[i]->sprite = i <= tapped ? SelectedSchema.StarOn : SelectedSchema.StarOff;
}

void RateUsPopUp::ButtonLaterOnClick() {
  OnRateUsEvent.Raise(m_ShowReason, "Later", 0);
  CloseRateUs();
}

void RateUsPopUp::ButtonNoOnClick() {
  SetIsAllowedToShow(false);
  OnRateUsEvent.Raise(m_ShowReason, "No", 0);
  CloseRateUs();
}

// Four lit stars out of five report 4 and only close the popup; five report 5 and also open the
// store page. Either way the popup is not offered at later levels.
void RateUsPopUp::ButtonYesOnClick() {
  SetIsAllowedToShow(false);
  OnRateUsEvent.Raise(m_ShowReason, "Yes", NumberOfStars());
  if (IsFiveStars()) OpenStorePage();
  CloseRateUs();
}

void RateUsPopUp::OpenStorePage() {
  const std::string& id = GameSettings::Instance().General.GooglePlayId;
  // Without a configured identifier the popup still works and closes normally, just with no page
  // and no warning.
  if (id.empty()) return;
  if (!IsRateUsStoreId(id)) {
    Engine::Log::Warn("rate us: the store identifier '{}' is not a package name; no store page opens", id);
    return;
  }
  const std::string address = k_StorePageAddress + id;
  Engine::Log::Info("rate us: opening the store page {}", address);
  Engine::Platform::OpenURL(address);
  OnStorePageOpened.Raise(id);
}

}  // namespace BrindleSDKSlim
