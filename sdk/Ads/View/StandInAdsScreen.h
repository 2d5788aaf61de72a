#pragma once

#include <memory>
#include <string>

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "sdk/Ads/StandIn/StandInMediationClient.h"

namespace Engine {
class GameObject;
class Scene;
class Text;
}  // namespace Engine

namespace BrindleSDKSlim {

// Draws what the stand-in client shows: its banner across the bottom, and while a full-screen
// ad is displayed a test ad over the whole game (format, placement, a countdown and a close
// button that ends the ad early). The full-screen ad takes every touch meant for the game.
class StandInAdsScreen : public Engine::Component {
 public:
  static constexpr int k_SortingOrder = 1000;

  // The canvas with the banner and the ad, in the scene's root.
  static StandInAdsScreen& Build(Engine::Scene& i_Scene, std::shared_ptr<StandInMediationClient> i_Client);

  void Update() override;
  // The close button's click.
  void CloseAd();

 private:
  void ShowBanner();
  void ShowAd();

  std::shared_ptr<StandInMediationClient> m_Client;
  Engine::Ref<Engine::GameObject> m_Banner;
  Engine::Ref<Engine::Text> m_BannerText;
  StandInMediationClient::Banner m_VisibleBanner;  // storage kept from frame to frame
  std::string m_ShownPlacement;  // the placement the banner caption shows
  Engine::Ref<Engine::GameObject> m_Ad;
  Engine::Ref<Engine::Text> m_AdTitle;
  Engine::Ref<Engine::Text> m_AdCountdown;
  StandInMediationClient::ShownAd m_CurrentAd;  // storage kept from frame to frame
  std::string m_ShownFormat;  // what the title and countdown show
  std::string m_ShownAdPlacement;
  int m_ShownSeconds = -1;
  bool m_ShownRewarded = false;
};

}  // namespace BrindleSDKSlim
