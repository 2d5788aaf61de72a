/*
 * Loads the older coin flights' settings and picks the set a sender uses. EarnObjectData::Read
 * fills a map keyed by sender type, AnimData looks an entry up with two fallbacks, and the entry's
 * Count() leads to the coin count and delays of its spawn mode. Both mode blocks are read
 * whichever mode is chosen.
 */
#include "sdk/Config/EarnObjectData.h"

#include <utility>

namespace BrindleSDKSlim {

float EarnObjectUIAnimData::BaseModeData::DelayAfter(int i_Index, int i_Count) const {
  if (i_Count <= 0) return 0.f;
  // The casts keep the fraction: coin 5 of 10 samples the curve at 0.5, where integer division
  // would give 0.
  return DelayBetweenCoins *
         DelayBetweenCoinsCurve.Evaluate(static_cast<float>(i_Index) / static_cast<float>(i_Count));
}

void EarnObjectUIAnimData::BaseModeData::Read(Engine::ConfigReader& i_Reader) {
  i_Reader.Read("CoinsNumber", CoinsNumber);
  i_Reader.Read("DelayBetweenCoins", DelayBetweenCoins);
  i_Reader.Read("DelayBetweenCoinsCurve", DelayBetweenCoinsCurve);
}

void EarnObjectUIAnimData::LinearModeData::Read(Engine::ConfigReader& i_Reader) {
  BaseModeData::Read(i_Reader);
  LinearFlightData::Read(i_Reader);
}

void EarnObjectUIAnimData::BurstModeData::Read(Engine::ConfigReader& i_Reader) {
  BaseModeData::Read(i_Reader);
  BurstFlightData::Read(i_Reader);
}

// Returns the shared base part of the chosen mode, by reference into this object, so it must not
// outlive it.
const EarnObjectUIAnimData::BaseModeData& EarnObjectUIAnimData::Count() const {
  if (SpawnMode == eFlightAnimMode::Burst) return BurstMode;
  return LinearMode;
}

void EarnObjectUIAnimData::Read(Engine::ConfigReader& i_Reader) {
  // The 1 is the highest eFlightAnimMode value; a number outside 0..1 keeps the current mode.
  ReadEnum(i_Reader, "SpawnMode", SpawnMode, 1);
  Engine::ConfigReader linear = i_Reader.Child("LinearMode");
  LinearMode.Read(linear);
  Engine::ConfigReader burst = i_Reader.Child("BurstMode");
  BurstMode.Read(burst);
}

const struct EarnObjectUIAnimData& EarnObjectData::AnimData(eCoinSenderType i_Type) const {
  auto it = EarnObjectUIAnimData.find(i_Type);
  if (it == EarnObjectUIAnimData.end()) it = EarnObjectUIAnimData.find(eCoinSenderType::Default);
  // Static, because the function returns a reference that has to stay valid after the call, even
  // when the map lacks a Default entry.
  static const struct EarnObjectUIAnimData k_Fallback{};
  return it == EarnObjectUIAnimData.end() ? k_Fallback : it->second;
}

void EarnObjectData::Read(Engine::ConfigReader& i_Reader) {
  // Override is not in this table, so Read never creates an entry for it and AnimData then answers
  // with Default.
  constexpr std::pair<const char*, eCoinSenderType> k_Entries[] = {
      {"Default", eCoinSenderType::Default},
      {"LevelComplete_Claim", eCoinSenderType::LevelComplete_Claim},
      {"LevelComplete_NoThanks", eCoinSenderType::LevelComplete_NoThanks}};
  Engine::ConfigReader entries = i_Reader.Child("EarnObjectUIAnimData");
  for (const auto& [name, type] : k_Entries) {
    if (!entries.Has(name)) continue;
    Engine::ConfigReader entry = entries.Child(name);
    // Default already exists from the member initializer and is read in place; the other types are
    // created here on first use.
    EarnObjectUIAnimData[type].Read(entry);
  }
  i_Reader.Read("IsPlayHapticsOnReceive", IsPlayHapticsOnReceive);
  ReadEnum(i_Reader, "ReceivedHaptics", ReceivedHaptics, static_cast<int>(eHapticType::None));
  ReadEnum(i_Reader, "EarningCompleteHaptics", EarningCompleteHaptics, static_cast<int>(eHapticType::None));
  i_Reader.Read("HapticsCooldown", HapticsCooldown);
}

}  // namespace BrindleSDKSlim
