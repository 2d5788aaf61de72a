/*
 * Collects the remote values into ConfigDefaults, one key and current value each, and can print
 * that list as text. Prepare fills the list first, because the flush rule takes from it the keys
 * to delete when the stored marker does not match FlushDeviceConfig.
 */
#include "sdk/RemoteSettings/FirebaseRemoteConfigBase.h"

#include <sstream>

#include "engine/Data/Prefs.h"

namespace BrindleSDKSlim {

namespace {

template <typename T>
void AddDefault(std::vector<std::pair<std::string, FirebaseRemoteConfigBase::ConfigValue>>& o_Defaults,
                const FirebaseGenericValueType<T>& i_Value) {
  // Takes the value as the store gives it now; m_DefaultValue only shows through when nothing is
  // stored under the key.
  o_Defaults.emplace_back(i_Value.Key, i_Value.Value());
}

std::string ValueText(const FirebaseRemoteConfigBase::ConfigValue& i_Value) {
  std::ostringstream out;
  std::visit(
      [&out](const auto& i_V) {
        // Streaming a bool directly would print 1 or 0.
        if constexpr (std::is_same_v<std::decay_t<decltype(i_V)>, bool>) {
          out << (i_V ? "True" : "False");
        } else {
          out << i_V;
        }
      },
      i_Value);
  return out.str();
}

}  // namespace

void FirebaseRemoteConfigBase::Prepare() {
  SetDefaults();
  ApplyFlushRule();
}

void FirebaseRemoteConfigBase::SetDefaults() {
  AddDefault(ConfigDefaults, ConfigVersion);
  AddDefault(ConfigDefaults, MaxContinueAmount);
  AddDefault(ConfigDefaults, ABTestVersion);
  AddDefault(ConfigDefaults, IsAdsEnabled);
  AddDefault(ConfigDefaults, IsBannerEnabled);
  AddDefault(ConfigDefaults, IsInterstitialEnabled);
  AddDefault(ConfigDefaults, InterstitalSessionStartEnabled);
  AddDefault(ConfigDefaults, InterstitialLevelCompleteCounter);
  AddDefault(ConfigDefaults, InterstitialLevelFailedCounter);
  AddDefault(ConfigDefaults, InterstitialMinLevel);
  AddDefault(ConfigDefaults, IsRewardVideosEnabled);
  AddDefault(ConfigDefaults, RewardVideoCoolDown);
  AddDefault(ConfigDefaults, InterstitialCoolDown);
  AddDefault(ConfigDefaults, IsTestSuiteEnabled);
  AddDefault(ConfigDefaults, IsRateUsEnabled);
}

void FirebaseRemoteConfigBase::ApplyFlushRule() {
  // With no marker stored the fallback "-1" differs from the initial "1", so a first run flushes
  // as well and writes the marker.
  if (Engine::Prefs::GetString("FlushDeviceConfig", "-1") == FlushDeviceConfig) return;
  Engine::Prefs::SetString("FlushDeviceConfig", FlushDeviceConfig);
  for (const auto& entry : ConfigDefaults) Engine::Prefs::DeleteKey(entry.first);
  // SetDefaults appends, so without this the 15 keys would be listed twice, first with their
  // values from before the deletion.
  ConfigDefaults.clear();
  SetDefaults();
}

std::string FirebaseRemoteConfigBase::DefaultValuesListing() const {
  std::string text =
      "Firebase-RemoteConfig-DefaultValues (Vars: " + std::to_string(ConfigDefaults.size()) + "):\n";
  for (const auto& [key, value] : ConfigDefaults) text += key + " = " + ValueText(value) + "\n";
  return text;
}

}  // namespace BrindleSDKSlim
