#include "sdk/Ads/View/StandInAdsScreen.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Time.h"
#include "engine/UI/Button.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"
#include "sdk/Ads/Banner/BannerSize.h"
#include "sdk/Ads/StandIn/StandInMediationClient.h"
#include "sdk/Ads/View/AdsUiBuilder.h"

namespace BrindleSDKSlim {

namespace {

const Engine::Color k_Dark(0.08f, 0.09f, 0.14f, 1.f);
const Engine::Color k_Light(0.92f, 0.93f, 0.96f, 1.f);

Engine::GameObject& BuildBanner(Engine::Scene& i_Scene, Engine::GameObject& i_Canvas) {
  Engine::RectTransform& banner = AdsUiBuilder::Rect(i_Scene, "Banner", i_Canvas);
  // The adaptive banner: the full width, its height set when it shows.
  banner.SetAnchors(Engine::Vector2{0.f, 0.f}, Engine::Vector2{1.f, 0.f});
  // With the pivot on the bottom edge, the height set later grows upwards from the bottom of the
  // screen.
  banner.SetPivot(Engine::Vector2{0.5f, 0.f});
  // The anchors already span the full width, so a zero width delta means exactly as wide as the
  // canvas. The zero height lasts until ShowBanner sets it.
  banner.SetSizeDelta(Engine::Vector2{0.f, 0.f});
  AdsUiBuilder::Panel(banner, Engine::Color::White(), true);
  AdsUiBuilder::Label(i_Scene, "Text", banner.GetGameObject(), 18, Engine::Color(0.2f, 0.2f, 0.3f, 1.f));
  return banner.GetGameObject();
}

Engine::GameObject& BuildAd(Engine::Scene& i_Scene, Engine::GameObject& i_Canvas, StandInAdsScreen& i_Screen) {
  Engine::RectTransform& ad = AdsUiBuilder::Stretched(i_Scene, "Full Screen Ad", i_Canvas);
  AdsUiBuilder::Panel(ad, k_Dark, true);
  Engine::RectTransform& title = AdsUiBuilder::Rect(i_Scene, "Title", ad.GetGameObject());
  title.SetSizeDelta(Engine::Vector2{460.f, 160.f});
  title.SetAnchoredPosition(Engine::Vector2{0.f, 60.f});
  AdsUiBuilder::Label(i_Scene, "Text", title.GetGameObject(), 34, k_Light);
  Engine::RectTransform& countdown = AdsUiBuilder::Rect(i_Scene, "Countdown", ad.GetGameObject());
  countdown.SetSizeDelta(Engine::Vector2{460.f, 60.f});
  countdown.SetAnchoredPosition(Engine::Vector2{0.f, -80.f});
  AdsUiBuilder::Label(i_Scene, "Text", countdown.GetGameObject(), 26, k_Light);
  Engine::Button& close = AdsUiBuilder::Button(i_Scene, "Close Button", ad.GetGameObject(), "Close");
  auto& closeRect = *close.GetGameObject().GetComponent<Engine::RectTransform>();
  closeRect.SetAnchors(Engine::Vector2{1.f, 1.f}, Engine::Vector2{1.f, 1.f});
  closeRect.SetPivot(Engine::Vector2{1.f, 1.f});
  closeRect.SetAnchoredPosition(Engine::Vector2{-20.f, -70.f});
  closeRect.SetSizeDelta(Engine::Vector2{120.f, 56.f});
  // The handler holds a Ref, not the reference it was given, so a click after the screen is
  // destroyed does nothing.
  close.onClick.Add([screen = Engine::Ref<StandInAdsScreen>(&i_Screen)] {
    if (screen) screen->CloseAd();
  });
  ad.GetGameObject().SetActive(false);
  return ad.GetGameObject();
}

// The captions are all named "Text", so the lookup goes through the named parent first; a direct
// search of the ad could return the wrong one. A missing object or component gives null, which
// ShowAd checks for.
Engine::Text* TextOf(Engine::GameObject& i_Object, const char* i_Child) {
  Engine::GameObject* child = i_Object.FindDescendant(i_Child);
  Engine::GameObject* text = child ? child->FindDescendant("Text") : nullptr;
  return text ? text->GetComponent<Engine::Text>() : nullptr;
}

}  // namespace

StandInAdsScreen& StandInAdsScreen::Build(Engine::Scene& i_Scene, std::shared_ptr<StandInMediationClient> i_Client) {
  Engine::GameObject& canvas = AdsUiBuilder::Canvas(i_Scene, "Stand-in Ads", k_SortingOrder);
  // The component sits on the canvas, which stays active, so Update keeps running while the banner
  // and the ad are switched off. On either of those objects it could not bring them back.
  auto* screen = canvas.AddComponent<StandInAdsScreen>();
  screen->m_Client = std::move(i_Client);
  Engine::GameObject& banner = BuildBanner(i_Scene, canvas);
  screen->m_Banner = &banner;
  screen->m_BannerText = banner.FindDescendant("Text")->GetComponent<Engine::Text>();
  banner.SetActive(false);
  Engine::GameObject& ad = BuildAd(i_Scene, canvas, *screen);
  screen->m_Ad = &ad;
  screen->m_AdTitle = TextOf(ad, "Title");
  screen->m_AdCountdown = TextOf(ad, "Countdown");
  return *screen;
}

void StandInAdsScreen::Update() {
  if (!m_Client) return;
  ShowBanner();
  ShowAd();
}

// Changes nothing on screen directly. The panel goes away in a later ShowAd, once CurrentAd
// returns false.
void StandInAdsScreen::CloseAd() {
  if (m_Client) m_Client->CloseAdEarly();
}

void StandInAdsScreen::ShowBanner() {
  // Read into a kept copy: a fresh one every frame would allocate its strings every frame.
  const bool visible = m_Client->VisibleBanner(m_VisibleBanner);
  if (m_Banner) m_Banner->SetActive(visible);
  // m_ShownPlacement survives hiding, so a banner that returns with the same placement keeps its
  // caption without composing it again.
  if (!visible || !m_Banner) return;
  // The caption is composed again only when the placement changes, not every frame.
  if (m_BannerText && m_VisibleBanner.placement != m_ShownPlacement) {
    m_ShownPlacement = m_VisibleBanner.placement;
    m_BannerText->SetText("Test banner - " + m_ShownPlacement);
  }
  // As tall as the room the screens' safe areas leave for it.
  if (auto* rect = m_Banner->GetComponent<Engine::RectTransform>())
    rect->SetSizeDelta(Engine::Vector2{0.f, BannerSize::HeightOnCanvas(rect->GetCanvas())});
}

void StandInAdsScreen::ShowAd() {
  // Read into a kept copy, and captions composed again only when what they say changes: the ad
  // is asked for every frame it shows.
  const bool shown = m_Client->CurrentAd(m_CurrentAd);
  if (m_Ad) m_Ad->SetActive(shown);
  if (!shown) return;
  // Any format other than "rewarded" is captioned as an interstitial.
  const bool rewarded = m_CurrentAd.format == "rewarded";
  if (m_AdTitle && (m_CurrentAd.format != m_ShownFormat || m_CurrentAd.placement != m_ShownAdPlacement)) {
    m_ShownFormat = m_CurrentAd.format;
    m_ShownAdPlacement = m_CurrentAd.placement;
    m_AdTitle->SetText(std::string(rewarded ? "Test rewarded video" : "Test interstitial") + "\n" + m_ShownAdPlacement);
  }
  // endsAt is compared with unscaled time, so the countdown goes on even when the game's time
  // scale is zero.
  const double left = m_CurrentAd.endsAt - Engine::Time::UnscaledTimeSinceStart();
  // Rounded up, so 4.2 seconds left reads 5 and 0.3 reads 1; 0 appears only when the time is up.
  // An end already past is held at 0 instead of going negative.
  const int seconds = left > 0.0 ? static_cast<int>(std::ceil(left)) : 0;
  // The kept seconds start at -1, which no computed value can equal, so the first ad always gets
  // its text. The rewarded flag is compared too, because the wording differs even when the seconds
  // are the same.
  if (m_AdCountdown && (seconds != m_ShownSeconds || rewarded != m_ShownRewarded)) {
    m_ShownSeconds = seconds;
    m_ShownRewarded = rewarded;
    m_AdCountdown->SetText((rewarded ? "Reward in " : "Closes in ") + std::to_string(seconds) + " s");
  }
}

}  // namespace BrindleSDKSlim
