#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "engine/Math/Rect.h"
#include "sdk/Ads/Banner/eSafeAreaType.h"

namespace Engine {
class Canvas;
class RectTransform;
}  // namespace Engine

namespace BrindleSDKSlim {

// Fits its panel into the screen's safe area (read at wake) and, with the banner offset on, lifts
// the panel's bottom edge onto the banner's top edge while a banner is visible.
class SafeArea : public Engine::Component {
 public:
  struct LandscapeMode {
    bool IsWork = true;
    bool ConformX = true;
    bool ConformY = false;
  };
  static constexpr float k_BannerAdjustDelay = 0.1f;

  Engine::Ref<Engine::RectTransform> Panel;
  Engine::Rect LastSafeArea;
  bool ConformX = false;
  bool ConformY = true;
  eSafeAreaType m_SafeAreaType = eSafeAreaType::TopAndBottom;
  bool m_IsBannerOffset = false;
  LandscapeMode m_LandscapeMode;
  Engine::Ref<Engine::Canvas> m_RootCanvas;
  bool OnlyTop = false;  // older form of the type setting

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override { m_Subscriptions.Clear(); }
  void Update() override;

  void ApplySafeArea(Engine::Rect i_Area);
  void AdjustForBanner(bool i_IsBannerVisible);

 private:
  void Refresh();

  Engine::SubscriptionSet m_Subscriptions;
  float m_BannerAdjustIn = -1.f;  // negative: nothing scheduled
};

}  // namespace BrindleSDKSlim
