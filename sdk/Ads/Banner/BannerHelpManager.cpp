/*
 * Follows the manager's banner events while enabled and offers the standard banner height in
 * pixels or canvas units.
 */
#include "sdk/Ads/Banner/BannerHelpManager.h"

#include "engine/Input/Screen.h"
#include "engine/UI/Canvas.h"
#include "sdk/Ads/AdsManagerBase.h"
#include "sdk/Ads/Banner/BannerSize.h"

namespace BrindleSDKSlim {

void BannerHelpManager::OnEnableEvent() {
  m_Subscriptions.Add(AdsManagerBase::OnBannerShown, [this] { m_IsHaveBanner = true; });
  m_Subscriptions.Add(AdsManagerBase::OnBannerHidden, [this] { m_IsHaveBanner = false; });
}

int BannerHelpManager::getBannerSize() {
  return BannerSize::StandardBannerPixels(Engine::Screen::Height(), Engine::Screen::Dpi());
}

float BannerHelpManager::GetBannerSize(const Engine::Canvas& i_Canvas) const {
  if (!m_IsHaveBanner) return 0.f;
  const float scale = i_Canvas.ScaleFactor();
  // Pixels divided by the scale give canvas units, so 100 pixels at scale 2 are 50; a scale of 0
  // counts as 1.
  return static_cast<float>(getBannerSize()) / (scale > 0.f ? scale : 1.f);
}

}  // namespace BrindleSDKSlim
