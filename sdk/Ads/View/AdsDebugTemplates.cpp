/*
 * Builds two pieces of debug UI in code. One is a panel of command rows wired to AdsDebugButtons
 * and to the embedded video player, with a tap target in the corner of its canvas. The other is a
 * canvas with a simulated interstitial and a simulated rewarded screen for AdsScreensDummy. Both
 * builders add their main component while its object is inactive, set its references and then
 * activate the object, so the component wakes with everything in place. AddRow lays out the
 * buttons of both.
 */
#include "sdk/Ads/View/AdsDebugTemplates.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Core/GameObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"
#include "sdk/Ads/CrossPromo/VideoAdPlayerChunks.h"
#include "sdk/Ads/Simulated/AdsDebugButtons.h"
#include "sdk/Ads/Simulated/AdsScreensDummy.h"
#include "sdk/Ads/View/AdsUiBuilder.h"
#include "sdk/Ads/View/StandInAdsScreen.h"

namespace BrindleSDKSlim {

namespace {

constexpr float k_RowHeight = 52.f;
constexpr float k_RowGap = 8.f;
constexpr float k_TapTargetSize = 90.f;
const Engine::Vector2 k_VideoAdPreviewSize{63.f, 112.f};  // 9:16 beside the rows

// Rows hang from the top centre, the first 80 below the top and each next one 60 lower, which is
// height plus gap: row 0 is at -80, row 2 at -200.
Engine::Button& AddRow(Engine::Scene& i_Scene, Engine::GameObject& i_Panel, const std::string& i_Caption, int i_Row) {
  Engine::Button& button = AdsUiBuilder::Button(i_Scene, i_Caption.c_str(), i_Panel, i_Caption);
  auto& rect = *button.GetGameObject().GetComponent<Engine::RectTransform>();
  rect.SetAnchors(Engine::Vector2{0.5f, 1.f}, Engine::Vector2{0.5f, 1.f});
  rect.SetPivot(Engine::Vector2{0.5f, 1.f});
  rect.SetSizeDelta(Engine::Vector2{400.f, k_RowHeight});
  rect.SetAnchoredPosition(Engine::Vector2{0.f, -80.f - static_cast<float>(i_Row) * (k_RowHeight + k_RowGap)});
  return button;
}

// A fully transparent button in the top-left corner. Its handler holds a ref to the panel's
// component, so a tap does nothing once that is destroyed.
void AddTapTarget(Engine::Scene& i_Scene, Engine::GameObject& i_Canvas, AdsDebugButtons& i_Panel) {
  Engine::RectTransform& rect = AdsUiBuilder::Rect(i_Scene, "Ads Debug Tap Target", i_Canvas);
  rect.SetAnchors(Engine::Vector2{0.f, 1.f}, Engine::Vector2{0.f, 1.f});
  rect.SetPivot(Engine::Vector2{0.f, 1.f});
  rect.SetSizeDelta(Engine::Vector2{k_TapTargetSize, k_TapTargetSize});
  AdsUiBuilder::Panel(rect, Engine::Color(0.f, 0.f, 0.f, 0.f), true);
  auto* button = rect.GetGameObject().AddComponent<Engine::Button>();
  button->transition = Engine::Button::Transition::None;
  button->onClick.Add([panel = Engine::Ref<AdsDebugButtons>(&i_Panel)] {
    if (panel) panel->TryOpenTestSuiteClicked();
  });
}

// A small preview of the embedded video ad in the panel's top-right corner, and the rows of its
// developer commands.
void AddEmbeddedVideoAd(Engine::Scene& i_Scene, Engine::GameObject& i_Panel, std::string i_Base64, int i_Row) {
  Engine::RectTransform& rect = AdsUiBuilder::Rect(i_Scene, "Embedded Video Ad", i_Panel);
  rect.SetAnchors(Engine::Vector2{1.f, 1.f}, Engine::Vector2{1.f, 1.f});
  rect.SetPivot(Engine::Vector2{1.f, 1.f});
  rect.SetSizeDelta(k_VideoAdPreviewSize);
  // The top is level with row 0. The rows reach 200 from the centre and the preview 67 in from the
  // right edge, so they stay apart when the panel is at least 534 wide.
  rect.SetAnchoredPosition(Engine::Vector2{-4.f, -80.f});
  AdsUiBuilder::Video(i_Scene, "Video", rect.GetGameObject());
  auto* chunks = rect.GetGameObject().AddComponent<VideoAdPlayerChunks>();
  chunks->base64video = std::move(i_Base64);
  // Both rows below share this ref and do nothing once the player is gone.
  const Engine::Ref<VideoAdPlayerChunks> player(chunks);
  AddRow(i_Scene, i_Panel, "Split video ad", i_Row).onClick.Add([player] {
    if (player) player->SplitIntoParts();
  });
  // Takes the row after i_Row, so the caller has to leave two rows free.
  AddRow(i_Scene, i_Panel, "Open video ad folder", i_Row + 1).onClick.Add([player] {
    if (player) player->OpenPartsFolder();
  });
}

}  // namespace

// The panel wakes last, once its label and buttons exist: it takes the label's text as its format
// and hides itself.
AdsDebugButtons& BuildAdsDebugButtons(Engine::Scene& i_Scene, std::string i_EmbeddedVideoAd) {
  // One above the order of the simulated screens' canvas, so the panel lies over them.
  Engine::GameObject& canvas = AdsUiBuilder::Canvas(i_Scene, "Ads Debug", StandInAdsScreen::k_SortingOrder + 1);
  Engine::RectTransform& panel = AdsUiBuilder::Stretched(i_Scene, "Ads Debug Buttons", canvas);
  AdsUiBuilder::Panel(panel, Engine::Color(0.1f, 0.1f, 0.15f, 0.92f), true);
  Engine::GameObject* object = &panel.GetGameObject();
  // The rows are built before the AdsDebugButtons component exists, so each handler keeps the
  // object and a method pointer and looks the component up when clicked.
  auto call = [object](void (AdsDebugButtons::*i_Method)()) {
    return [object, i_Method] {
      if (auto* buttons = object->GetComponent<AdsDebugButtons>()) (buttons->*i_Method)();
    };
  };
  // List order is screen order. The 11 entries take rows 0 to 10, the toggle follows at 11 and the
  // video commands at 12 and 13; a new entry moves those down without further changes.
  const std::vector<std::pair<std::string, void (AdsDebugButtons::*)()>> rows = {
      {"Mediation debugger", &AdsDebugButtons::ShowMediationDebugPanel},
      {"Show banner", &AdsDebugButtons::TestShowBanner},
      {"Fail banner", &AdsDebugButtons::TestFailBanner},
      {"Hide banner", &AdsDebugButtons::TestHideBanner},
      {"Destroy banner", &AdsDebugButtons::TestDestroyBanner},
      {"Load interstitial", &AdsDebugButtons::TestLoadInterstitial},
      {"Show interstitial", &AdsDebugButtons::TestShowInterstitial},
      {"Fail interstitial", &AdsDebugButtons::TestFailInterstitial},
      {"Show rewarded video", &AdsDebugButtons::TestShowRewardVideo},
      {"Fail rewarded video", &AdsDebugButtons::TestFailShowRewardVideo},
      {"Close", &AdsDebugButtons::Close},
  };
  int row = 0;
  for (const auto& [caption, method] : rows) AddRow(i_Scene, *object, caption, row++).onClick.Add(call(method));
  Engine::Button& toggle = AddRow(i_Scene, *object, "Simulated ads: {0}", row);
  // Relies on AdsUiBuilder::Button naming its text object "Caption"; a rename there must be
  // repeated here.
  Engine::Text* label = toggle.GetGameObject().FindDescendant("Caption")->GetComponent<Engine::Text>();
  toggle.onClick.Add([object, label = Engine::Ref<Engine::Text>(label)] {
    if (auto* buttons = object->GetComponent<AdsDebugButtons>()) buttons->ToggleForceDummyAds(label.Get());
  });
  AddEmbeddedVideoAd(i_Scene, *object, std::move(i_EmbeddedVideoAd), row + 1);
  panel.GetGameObject().SetActive(false);
  auto* buttons = object->AddComponent<AdsDebugButtons>();
  buttons->ForceDummyAds = label;
  panel.GetGameObject().SetActive(true);
  // Placed under the canvas, not under the panel, so it stays active when the panel hides itself.
  AddTapTarget(i_Scene, canvas, *buttons);
  return *buttons;
}

AdsScreensDummy& BuildAdsScreensDummy(Engine::Scene& i_Scene) {
  Engine::GameObject& canvas = AdsUiBuilder::Canvas(i_Scene, "Ads Screens Dummy", StandInAdsScreen::k_SortingOrder);
  auto screen = [&](const char* i_Name, const char* i_Title) -> Engine::GameObject& {
    Engine::RectTransform& rect = AdsUiBuilder::Stretched(i_Scene, i_Name, canvas);
    AdsUiBuilder::Panel(rect, Engine::Color(0.2f, 0.1f, 0.3f, 1.f), true);
    AdsUiBuilder::Label(i_Scene, "Title", rect.GetGameObject(), 34, Engine::Color::White()).SetText(i_Title);
    rect.GetGameObject().SetActive(false);
    return rect.GetGameObject();
  };
  Engine::GameObject& interstitial = screen("Interstitial Screen", "Simulated interstitial");
  Engine::GameObject& rewarded = screen("Reward Video Screen", "Simulated rewarded video");
  canvas.SetActive(false);  // the screens wake with their references set
  auto* dummy = canvas.AddComponent<AdsScreensDummy>();
  dummy->InterstitialScreen = &interstitial;
  dummy->RewardVideoScreen = &rewarded;
  dummy->InterstitialScreenCloseButton = &AddRow(i_Scene, interstitial, "Close", 0);
  dummy->RewardVideoScreenCloseButton = &AddRow(i_Scene, rewarded, "Watched", 0);
  // Row 1 puts this button at -140, below the one at -80.
  dummy->RewardVideoScreenFailButton = &AddRow(i_Scene, rewarded, "Failed", 1);
  canvas.SetActive(true);
  return *dummy;
}

}  // namespace BrindleSDKSlim
