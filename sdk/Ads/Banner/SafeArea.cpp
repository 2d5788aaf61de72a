/*
 * Anchors a panel to the screen's safe area as fractions of the screen size and moves its bottom
 * edge for the ad banner. Awake finds the panel and its canvas and applies the area once through
 * Refresh, which also schedules a delayed banner adjustment. The adjustment runs from three
 * places: enabling, the banner's shown and hidden events, and the countdown in Update. They all
 * end in AdjustForBanner, which touches only the panel's offset, while ApplySafeArea touches only
 * its anchors.
 */
#include "sdk/Ads/Banner/SafeArea.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Time.h"
#include "engine/Input/Screen.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/RectTransform.h"
#include "sdk/Ads/AdsManagerBase.h"
#include "sdk/Ads/Banner/BannerSize.h"

namespace BrindleSDKSlim {

namespace {

bool IsBannerVisibleNow() {
  const AdsManagerBase* ads = AdsManagerBase::TryInstance();
  return ads && ads->IsBannerVisible();
}

}  // namespace

void SafeArea::Awake() {
  // The older flag is folded into the type and then cleared, so a later Awake code path has one
  // setting to look at.
  if (OnlyTop) {
    m_SafeAreaType = eSafeAreaType::OnlyTop;
    OnlyTop = false;
  }
  if (!Panel) Panel = GetGameObject().GetComponent<Engine::RectTransform>();
  if (!Panel) {
    GetGameObject().GetScene().Destroy(&GetGameObject());
    return;
  }
  if (!m_RootCanvas) m_RootCanvas = Panel->GetCanvas();
  Refresh();
}

void SafeArea::Refresh() {
  const Engine::Rect area = Engine::Screen::SafeArea();
  const Engine::Rect& last = LastSafeArea;
  // An unchanged area skips both the anchors and the scheduled banner adjustment.
  if (area.x == last.x && area.y == last.y && area.width == last.width && area.height == last.height) return;
  ApplySafeArea(area);
  m_BannerAdjustIn = k_BannerAdjustDelay;
}

void SafeArea::ApplySafeArea(Engine::Rect i_Area) {
  if (!Panel) return;
  const float width = static_cast<float>(Engine::Screen::Width());
  const float height = static_cast<float>(Engine::Screen::Height());
  if (width <= 0.f || height <= 0.f) return;
  Engine::Rect r = i_Area;
  // Landscape is judged by the shape of the area, not of the screen, and ignores m_SafeAreaType.
  if (r.width > r.height && m_LandscapeMode.IsWork) {
    if (!m_LandscapeMode.ConformY) r = {r.x, 0.f, r.width, height};
    if (!m_LandscapeMode.ConformX) r = {0.f, r.y, width, r.height};
  } else {
    LastSafeArea = r;
    if (ConformY) {
      const bool keepTop = m_SafeAreaType == eSafeAreaType::OnlyTop || m_SafeAreaType == eSafeAreaType::TopAndBottom;
      const bool keepBottom =
          m_SafeAreaType == eSafeAreaType::OnlyBottom || m_SafeAreaType == eSafeAreaType::TopAndBottom;
      // An edge that is not kept goes to the screen's own edge. On a 1080 x 2400 screen with an
      // area from y 60 to 2280, OnlyTop gives 0 to 2280, so the vertical anchors become 0 and
      // 0.95.
      const float top = keepTop ? r.YMax() : height;
      const float bottom = keepBottom ? r.y : 0.f;
      r = {r.x, bottom, r.width, top - bottom};
    }
    if (!ConformX) r = {0.f, r.y, width, r.height};
    if (!ConformY) r = {r.x, 0.f, r.width, height};
  }
  Panel->SetAnchors(Engine::Vector2{r.x / width, r.y / height},
                    Engine::Vector2{r.XMax() / width, r.YMax() / height});
}

void SafeArea::OnEnable() {
  m_Subscriptions.Add(AdsManagerBase::OnBannerShown, [this] { AdjustForBanner(IsBannerVisibleNow()); });
  m_Subscriptions.Add(AdsManagerBase::OnBannerHidden, [this] { AdjustForBanner(IsBannerVisibleNow()); });
  // Events are not heard while disabled, so the current state is read here to catch up.
  AdjustForBanner(IsBannerVisibleNow());
}

void SafeArea::Update() {
  if (m_BannerAdjustIn < 0.f) return;
  // Unscaled time keeps the countdown running while the game's time is paused.
  m_BannerAdjustIn -= Engine::Time::UnscaledDeltaTime();
  if (m_BannerAdjustIn > 0.f) return;
  // Back to negative before adjusting, so one schedule gives one adjustment.
  m_BannerAdjustIn = -1.f;
  AdjustForBanner(IsBannerVisibleNow());
}

void SafeArea::AdjustForBanner(bool i_IsBannerVisible) {
  if (!Panel) return;
  const float bottom = m_IsBannerOffset && i_IsBannerVisible ? BannerSize::HeightOnCanvas(m_RootCanvas.Get()) : 0.f;
  const Engine::Vector2 offset = Panel->OffsetMin();
  // Only the bottom is replaced; the left offset stays as the layout set it.
  Panel->SetOffsetMin(Engine::Vector2{offset.x, bottom});
}

}  // namespace BrindleSDKSlim
