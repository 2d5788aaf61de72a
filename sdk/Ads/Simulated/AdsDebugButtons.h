#pragma once

#include <string>

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"

namespace Engine {
class Text;
}

namespace BrindleSDKSlim {

// A hidden developer panel with a button for every ad operation. It opens after ClickCounterDefault
// taps on a hidden target, each at most AllowedLastClickDeltaTime seconds after the one before,
// and only while remote "IsTestSuiteEnabled" is on.
class AdsDebugButtons : public Engine::Component {
 public:
  int ClickCounterDefault = 6;
  float AllowedLastClickDeltaTime = 2.f;
  int ClickCounter = -1;
  double m_TimeFromLastClick = -1.0;  // real seconds since start-up; -1: no tap yet
  Engine::Ref<Engine::Text> ForceDummyAds;
  std::string m_ForceDummyAdsFormat;  // "{0}" is the simulated-ads state

  void TryOpenTestSuiteClicked();
  void Close();

  void ShowMediationDebugPanel();
  void ToggleForceDummyAds(Engine::Text* i_Label);
  void TestShowBanner();
  void TestFailBanner();
  void TestHideBanner();
  void TestDestroyBanner();
  void TestLoadInterstitial();
  void TestShowInterstitial();
  void TestFailInterstitial();
  void TestShowRewardVideo();
  void TestFailShowRewardVideo();

  void Awake() override;
  void OnEnable() override { WriteLabel(ForceDummyAds.Get()); }

 private:
  void Open();
  void WriteLabel(Engine::Text* i_Label) const;
};

}  // namespace BrindleSDKSlim
