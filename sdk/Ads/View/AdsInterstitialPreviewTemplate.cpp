/*
 * Builds the overlay that counts down before a test ad: a canvas one sorting step below that ad, a
 * root that dims the game and takes its touches, a fixed caption and a large count text. The count
 * starts without text, and the whole overlay hangs under the root, so switching that one object
 * shows or hides it.
 */
#include "sdk/Ads/View/AdsInterstitialPreviewTemplate.h"

#include "engine/Core/GameObject.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"
#include "sdk/Ads/Simulated/AdsInterstitialPreview.h"
#include "sdk/Ads/View/AdsUiBuilder.h"
#include "sdk/Ads/View/StandInAdsScreen.h"

namespace BrindleSDKSlim {

AdsInterstitialPreview& BuildAdsInterstitialPreview(Engine::Scene& i_Scene) {
  // Under the ad itself: the "0" stays beneath the ad for its last step.
  Engine::GameObject& canvas =
      AdsUiBuilder::Canvas(i_Scene, "Ads Interstitial Preview", StandInAdsScreen::k_SortingOrder - 1);
  Engine::RectTransform& root = AdsUiBuilder::Stretched(i_Scene, "Root", canvas);
  AdsUiBuilder::Panel(root, Engine::Color(0.f, 0.f, 0.f, 0.6f), true);
  Engine::RectTransform& caption = AdsUiBuilder::Rect(i_Scene, "Caption", root.GetGameObject());
  caption.SetSizeDelta(Engine::Vector2{460.f, 60.f});
  caption.SetAnchoredPosition(Engine::Vector2{0.f, 120.f});
  AdsUiBuilder::Label(i_Scene, "Text", caption.GetGameObject(), 28, Engine::Color::White()).SetText("Ad starting in");
  Engine::RectTransform& count = AdsUiBuilder::Rect(i_Scene, "Count", root.GetGameObject());
  count.SetSizeDelta(Engine::Vector2{200.f, 160.f});
  // Added straight onto "Count" rather than through Label, so there is no "Text" child here and no
  // best fit.
  auto* text = count.GetGameObject().AddComponent<Engine::Text>();
  text->fontSize = 120;
  text->alignment = Engine::TextAnchor::MiddleCenter;
  text->color = Engine::Color::White();
  text->bold = true;
  // The component goes on the canvas, not on the root, so its own object stays active while the
  // overlay is hidden.
  root.GetGameObject().SetActive(false);
  return *canvas.AddComponent<AdsInterstitialPreview>();
}

}  // namespace BrindleSDKSlim
