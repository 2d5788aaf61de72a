#pragma once

#include <string>
#include <vector>

#include "engine/Data/ConfigReader.h"
#include "sdk/Analytics/Clients/StandInAttributionClient.h"
#include "sdk/Analytics/Clients/StandInMetricsClient.h"
#include "sdk/Analytics/Clients/StandInSocialClient.h"
#include "sdk/Analytics/Modules/Module_AppMetrica.h"
#include "sdk/Analytics/Modules/Module_AppsFlyer.h"
#include "sdk/Analytics/Modules/Module_Facebook.h"
#include "sdk/Analytics/Modules/Module_GameAnalytics.h"
#include "sdk/Foundation/SingletonAsset.h"

namespace BrindleSDKSlim {

// One module's place in the scene data: whether it takes part and the keys it never sends.
struct AnalyticsModuleEntry {
  bool Enabled = true;
  std::vector<std::string> DisabledEvents;

  void Read(Engine::ConfigReader& i_Reader);
};

// The shipped analytics data: the manager's switches, each module's configuration and the
// stand-in clients' behaviour.
class AnalyticsSettings : public SingletonAsset<AnalyticsSettings> {
 public:
  static constexpr const char* k_AssetFile = "config/Analytics.json";

  bool m_AnalyticsEnabled = true;
  bool m_IsCurrentLevelZeroBased = false;
  std::vector<std::string> m_GlobalDisabledEvents;

  AnalyticsModuleEntry GameAnalyticsModule, AppMetricaModule, AppsFlyerModule, FacebookModule;
  Module_GameAnalyticsConfig GameAnalytics;
  Module_AppMetricaConfig AppMetrica;
  Module_AppsFlyerConfig AppsFlyer;
  Module_FacebookConfig Facebook;

  StandInMetricsClient::Settings Metrics;
  StandInAttributionClient::Settings Attribution;
  StandInSocialClient::Settings Social;

  void Read(Engine::ConfigReader& i_Reader);
};

}  // namespace BrindleSDKSlim
