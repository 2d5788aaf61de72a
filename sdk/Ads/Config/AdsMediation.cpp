/*
 * Answers whether ads are simulated and announces changes of the flag.
 */
#include "sdk/Ads/Config/AdsMediation.h"

#include "engine/Platform/PlatformServices.h"

namespace BrindleSDKSlim {

// Needs the flag, a platform service and a development build together; without a platform the
// answer is false.
bool AdsMediation::UseDummyAdsOnDevice() const {
  const Engine::PlatformServices* platform = Engine::PlatformServices::Current();
  return m_UseDummyAdsOnDevice && platform && platform->IsDevelopmentBuild();
}

void AdsMediation::SetForceUseDummyAdsOnDevice(bool i_Value) {
  m_UseDummyAdsOnDevice = i_Value;
  // Raised even when the value is unchanged, and carries the raw flag rather than the answer of
  // UseDummyAdsOnDevice.
  OnUseDummyAdsOnDeviceFromTestSuiteChangeEvent.Raise(i_Value);
}

}  // namespace BrindleSDKSlim
