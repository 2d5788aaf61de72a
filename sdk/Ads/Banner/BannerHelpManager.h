#pragma once

#include "engine/Core/Event.h"
#include "sdk/Foundation/Singleton.h"

namespace Engine {
class Canvas;
}

namespace BrindleSDKSlim {

// Knows whether a banner is visible and how tall the standard banner is on this screen.
class BannerHelpManager : public Singleton<BannerHelpManager> {
 public:
  bool IsHaveBanner() const { return m_IsHaveBanner; }
  // The standard banner height in pixels for this screen.
  static int getBannerSize();
  // 0 without a banner; otherwise the standard height in the canvas's units.
  float GetBannerSize(const Engine::Canvas& i_Canvas) const;

 protected:
  void OnEnableEvent() override;
  void OnDisableEvent() override { m_Subscriptions.Clear(); }

 private:
  bool m_IsHaveBanner = false;
  Engine::SubscriptionSet m_Subscriptions;
};

}  // namespace BrindleSDKSlim
