/*
 * Reads the flight settings and works out how many tokens a send makes and how long it pauses
 * between them. Each mode struct inherits a count part and a flight part, and its Read runs both
 * on the same node, so their fields sit side by side in the config. SendAnimData::Count() then
 * gives access to the count part of the chosen mode.
 */
#include "sdk/Config/FlightAnimData.h"

#include <algorithm>

namespace BrindleSDKSlim {

void LinearFlightData::Read(Engine::ConfigReader& i_Reader) {
  i_Reader.Read("InitialSizeDeltaAmount", InitialSizeDeltaAmount);
  i_Reader.Read("InitialSizeDeltaDuration", InitialSizeDeltaDuration);
  i_Reader.Read("InitialSizeDeltaEase", InitialSizeDeltaEase);
  i_Reader.Read("InitialMoveOffset", InitialMoveOffset);
  i_Reader.Read("InitialMoveEase", InitialMoveEase);
  i_Reader.Read("FinalSizeDeltaAmount", FinalSizeDeltaAmount);
  i_Reader.Read("FinalSizeDeltaDuration", FinalSizeDeltaDuration);
  i_Reader.Read("FinalSizeDeltaEase", FinalSizeDeltaEase);
  // The last leg has its own nested node, read by TweenData.
  Engine::ConfigReader final = i_Reader.Child("FinalAnimData");
  FinalAnimData.Read(final);
}

void BurstFlightData::Read(Engine::ConfigReader& i_Reader) {
  i_Reader.Read("BurstRadius", BurstRadius);
  i_Reader.Read("BurstOffset", BurstOffset);
  i_Reader.Read("RadiusThickness", RadiusThickness);
  i_Reader.Read("IsLimitAngle", IsLimitAngle);
  i_Reader.Read("AngleLimitMin", AngleLimitMin);
  i_Reader.Read("AngleLimitMax", AngleLimitMax);
  i_Reader.Read("BurstDuration", BurstDuration);
  i_Reader.Read("BurstSizeDeltaAmount", BurstSizeDeltaAmount);
  i_Reader.Read("BurstMoveEase", BurstMoveEase);
  i_Reader.Read("BurstSizeDeltaEase", BurstSizeDeltaEase);
  i_Reader.Read("WaitSizeDeltaAmount", WaitSizeDeltaAmount);
  i_Reader.Read("WaitSizeDeltaEase", WaitSizeDeltaEase);
  i_Reader.Read("WaitSizeDeltaDuration", WaitSizeDeltaDuration);
  Engine::ConfigReader final = i_Reader.Child("FinalAnimData");
  FinalAnimData.Read(final);
}

// With IsSpecificAmount off, ItemCost 10 and MaxAmount 8, an amount of 45 gives 4 tokens, 200
// gives 20 capped to 8, and 5 gives 0 raised to 1.
int FlightCountData::TokenCount(int i_Amount) const {
  // ItemCost is tested before the division, so a zero cost ends as one token instead of dividing
  // by zero. The division drops the remainder: 4 tokens of 10 cover only 40 of 45.
  const int count = IsSpecificAmount ? SendAmount
                    : ItemCost > 0   ? std::min(i_Amount / ItemCost, MaxAmount)
                                     : 0;
  return std::max(count, 1);
}

float FlightCountData::DelayAfter(int i_Index, int i_Count) const {
  if (i_Count <= 0) return 0.f;
  // Token 1 of 4 samples the curve at 0.25; if the curve is 0.5 there and DelayBetween is 0.2, the
  // pause is 0.1 s.
  return DelayBetween * DelayCurve.Evaluate(static_cast<float>(i_Index) / static_cast<float>(i_Count));
}

void FlightCountData::Read(Engine::ConfigReader& i_Reader) {
  i_Reader.Read("IsSpecificAmount", IsSpecificAmount);
  i_Reader.Read("SendAmount", SendAmount);
  i_Reader.Read("ItemCost", ItemCost);
  i_Reader.Read("MaxAmount", MaxAmount);
  i_Reader.Read("DelayBetween", DelayBetween);
  i_Reader.Read("DelayCurve", DelayCurve);
}

// Both bases have a Read, so each is called by its qualified name; a plain Read here would call
// this method again.
void SendAnimData::LinearAnimData::Read(Engine::ConfigReader& i_Reader) {
  FlightCountData::Read(i_Reader);
  LinearFlightData::Read(i_Reader);
}

void SendAnimData::BurstAnimData::Read(Engine::ConfigReader& i_Reader) {
  FlightCountData::Read(i_Reader);
  BurstFlightData::Read(i_Reader);
}

// Modes other than Burst use the linear settings.
const SendAnimData::BaseAnimData& SendAnimData::Count() const {
  if (AnimMode == eFlightAnimMode::Burst) return BurstAnimMode;
  return LinearAnimMode;
}

void SendAnimData::Read(Engine::ConfigReader& i_Reader) {
  ReadEnum(i_Reader, "AnimMode", AnimMode, 1);
  Engine::ConfigReader linear = i_Reader.Child("LinearAnimMode");
  LinearAnimMode.Read(linear);
  Engine::ConfigReader burst = i_Reader.Child("BurstAnimMode");
  BurstAnimMode.Read(burst);
}

}  // namespace BrindleSDKSlim
