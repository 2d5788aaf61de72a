#pragma once

#include <cstdint>
#include <map>

#include "engine/Data/ConfigReader.h"
#include "engine/Math/AnimationCurve.h"
#include "sdk/Config/FlightAnimData.h"
#include "sdk/Config/eHapticType.h"

namespace BrindleSDKSlim {

// Which settings an older coin sender flies with.
enum class eCoinSenderType : std::int32_t {
  Default = 0,
  LevelComplete_Claim = 1,
  LevelComplete_NoThanks = 2,
  Override = 3,  // the sender's own settings
};

// The older coin flight: an exact number of coins, then the flight of the chosen mode.
struct EarnObjectUIAnimData {
  struct BaseModeData {
    int CoinsNumber = 10;  // exact token count; below 1 one coin carries everything
    float DelayBetweenCoins = 0.05f;  // s of game time, waited after every coin
    Engine::AnimationCurve DelayBetweenCoinsCurve = Engine::AnimationCurve::Linear(0.f, 1.f, 1.f, 1.f);

    int TokenCount() const { return CoinsNumber < 1 ? 1 : CoinsNumber; }
    float DelayAfter(int i_Index, int i_Count) const;
    void Read(Engine::ConfigReader& i_Reader);
  };
  struct LinearModeData : BaseModeData, LinearFlightData {
    void Read(Engine::ConfigReader& i_Reader);
  };
  struct BurstModeData : BaseModeData, BurstFlightData {
    void Read(Engine::ConfigReader& i_Reader);
  };

  eFlightAnimMode SpawnMode = eFlightAnimMode::Linear;
  LinearModeData LinearMode;
  BurstModeData BurstMode;

  const BaseModeData& Count() const;
  void Read(Engine::ConfigReader& i_Reader);
};

// The HUD record's settings of the older coin flights.
struct EarnObjectData {
  std::map<eCoinSenderType, struct EarnObjectUIAnimData> EarnObjectUIAnimData{{eCoinSenderType::Default, {}}};
  bool IsPlayHapticsOnReceive = true;
  eHapticType ReceivedHaptics = eHapticType::Selection;
  eHapticType EarningCompleteHaptics = eHapticType::MediumImpact;
  float HapticsCooldown = 0.3f;  // s of game time

  // The type's entry, else the Default one.
  const struct EarnObjectUIAnimData& AnimData(eCoinSenderType i_Type) const;
  void Read(Engine::ConfigReader& i_Reader);
};

}  // namespace BrindleSDKSlim
