#pragma once

#include <string>
#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "engine/Math/Random.h"
#include "sdk/Ads/CrossPromo/AdConfiguration.h"

namespace Engine {
class Button;
class RectTransform;
class Text;
class VideoPlayer;
}  // namespace Engine

namespace BrindleSDKSlim {

// A window that advertises the publisher's other games with a clip and opens the store page. It
// hides at every level start and may show at a level load: before the player has closed it (from
// the second launch on), and after a close only once ShowGameWonCountdown wins or
// ShowGameOverCountdown final failures have come since.
class CrossPromoVid : public Engine::Component {
 public:
  static constexpr float k_SlideSeconds = 0.25f;
  static constexpr const char* k_StorePage = "https://play.google.com/store/apps/details?id=";

  Engine::Ref<Engine::Button> m_PlayBtn;
  Engine::Ref<Engine::Button> m_CloseBtn;
  Engine::Ref<Engine::RectTransform> m_Parent;
  Engine::Ref<Engine::Text> m_Promotext;
  Engine::Ref<Engine::VideoPlayer> m_VideoPlayer;  // with a button on the same object
  std::vector<std::string> m_PromoTexts;
  std::vector<AdConfiguration> m_AdConfigs;
  int m_GameOverCounter = 0;
  int m_GameWonCounter = 0;
  AdConfiguration m_CurrentAd;
  bool m_StartCounters = false;
  int ShowGameOverCountdown = 3;
  int ShowGameWonCountdown = 3;
  bool ShowOnFirstLaunch = false;

  void Show();
  void Close();
  void OpenStorePage();

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDestroy() override { m_GameEvents.Clear(); }

 private:
  void OnLevelLoaded();
  void Slide();
  void PlayClip();

  Engine::SubscriptionSet m_GameEvents;
  Engine::SubscriptionSet m_Buttons;
  Engine::Random m_Random;
};

}  // namespace BrindleSDKSlim
