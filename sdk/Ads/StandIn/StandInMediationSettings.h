#pragma once

#include <string>

#include "engine/Data/ConfigReader.h"
#include "sdk/Foundation/SingletonAsset.h"

namespace BrindleSDKSlim {

// How the stand-in mediation client behaves for one ad format.
struct StandInFormatSettings {
  enum class eOutcome { Watch, CloseEarly, Click };
  enum class eRewardTiming { BeforeHidden, AfterHidden, Never };

  float LoadDelay = 1.f;  // seconds from a load request to its answer
  bool Fill = true;       // false: every load fails with FailCode
  int FailFirstLoads = 0;  // this many loads fail with FailCode before loads fill
  int FailCode = 204;
  int DisplayFailCode = 0;  // not 0: every display fails with this code
  eOutcome Outcome = eOutcome::Watch;
  float Duration = 5.f;         // seconds on screen when watched to the end
  float CloseEarlyAfter = 2.f;  // seconds on screen when closed early
  eRewardTiming RewardTiming = eRewardTiming::BeforeHidden;

  void Read(Engine::ConfigReader& i_Reader);
};

// The stand-in mediation client's behaviour; tests set it directly, the shipped game reads it.
struct StandInMediationSettings : SingletonAsset<StandInMediationSettings> {
  static constexpr const char* k_AssetFile = "config/StandInAds.json";

  float InitDelay = 1.f;
  int ConsentDialogState = 2;  // 0 unknown, 1 applies, 2 does not apply
  StandInFormatSettings Banner;
  StandInFormatSettings Interstitial;
  StandInFormatSettings Rewarded;

  void Read(Engine::ConfigReader& i_Reader);
};

}  // namespace BrindleSDKSlim
