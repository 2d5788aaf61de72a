#pragma once

#include <functional>
#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"

namespace Engine {
class Button;
class GameObject;
}  // namespace Engine

namespace BrindleSDKSlim {

// Mock ad screens for simulated ads (development builds): an interstitial screen whose close
// button finishes the ad as watched, and a rewarded-video screen whose buttons finish it as
// watched or as failed (those two only in debug mode).
class AdsScreensDummy : public Engine::Component {
 public:
  Engine::Ref<Engine::GameObject> InterstitialScreen;
  Engine::Ref<Engine::GameObject> RewardVideoScreen;
  Engine::Ref<Engine::Button> InterstitialScreenCloseButton;
  Engine::Ref<Engine::Button> RewardVideoScreenCloseButton;
  Engine::Ref<Engine::Button> RewardVideoScreenFailButton;
  bool m_IsAdsScreensDummyEnabledEditor = false;
  bool m_OriginalUseDummyAdsOnDeviceValue = false;

  void Awake() override;
  void OnDestroy() override;

 private:
  void Register();
  void Unregister();
  bool IsActive() const;

  Engine::Subscription m_SwitchChanged;
  Engine::SubscriptionSet m_Buttons;
  std::vector<std::function<void()>> m_HubRemovals;
};

}  // namespace BrindleSDKSlim
