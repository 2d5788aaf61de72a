#pragma once

#include "engine/Core/Event.h"
#include "engine/Data/ConfigReader.h"
#include "sdk/Foundation/SingletonAsset.h"

namespace BrindleSDKSlim {

// The simulated-ads switch of the game configuration. It takes effect only in development
// builds: a release build never simulates ads, whatever the flag says.
class AdsMediation : public SingletonAsset<AdsMediation> {
 public:
  static constexpr const char* k_AssetFile = "config/AdsMediation.json";
  static inline Engine::Event<bool> OnUseDummyAdsOnDeviceFromTestSuiteChangeEvent;

  bool m_UseDummyAdsOnDevice = false;

  bool UseDummyAdsOnDevice() const;
  void ToggleForceUseDummyAdsOnDevice() { SetForceUseDummyAdsOnDevice(!m_UseDummyAdsOnDevice); }
  void SetForceUseDummyAdsOnDevice(bool i_Value);

  void Read(Engine::ConfigReader& i_Reader) { i_Reader.Read("UseDummyAdsOnDevice", m_UseDummyAdsOnDevice); }
};

}  // namespace BrindleSDKSlim
