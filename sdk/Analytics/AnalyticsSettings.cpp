#include "sdk/Analytics/AnalyticsSettings.h"

namespace BrindleSDKSlim {

namespace {

void ReadModule(Engine::ConfigReader& i_Reader, std::string_view i_Name, AnalyticsModuleEntry& o_Entry,
                auto& o_Config) {
  // The entry and the service configuration read the same section, so their keys sit side by side
  // and must not clash. In "Facebook", m_IsModuleEnabled stands next to the service's own keys.
  Engine::ConfigReader module = i_Reader.Child(i_Name);
  o_Entry.Read(module);
  o_Config.Read(module);
}

}  // namespace

void AnalyticsModuleEntry::Read(Engine::ConfigReader& i_Reader) {
  // The key differs from the field name, so renaming the field leaves existing data readable.
  i_Reader.Read("m_IsModuleEnabled", Enabled);
  i_Reader.Read("m_DisabledEvents", DisabledEvents);
}

void AnalyticsSettings::Read(Engine::ConfigReader& i_Reader) {
  i_Reader.Read("m_AnalyticsEnabled", m_AnalyticsEnabled);
  i_Reader.Read("m_IsCurrentLevelZeroBased", m_IsCurrentLevelZeroBased);
  i_Reader.Read("m_GlobalDisabledEvents", m_GlobalDisabledEvents);
  ReadModule(i_Reader, "GameAnalytics", GameAnalyticsModule, GameAnalytics);
  ReadModule(i_Reader, "AppMetrica", AppMetricaModule, AppMetrica);
  ReadModule(i_Reader, "AppsFlyer", AppsFlyerModule, AppsFlyer);
  ReadModule(i_Reader, "Facebook", FacebookModule, Facebook);

  // These sections are two levels deep: DeviceIdDelay is found under StandInClients, then Metrics.
  Engine::ConfigReader clients = i_Reader.Child("StandInClients");
  Engine::ConfigReader metrics = clients.Child("Metrics");
  metrics.Read("ActivationError", Metrics.ActivationError);
  metrics.Read("DeviceIdDelay", Metrics.DeviceIdDelay);
  metrics.Read("DeviceIdError", Metrics.DeviceIdError);
  Engine::ConfigReader attribution = clients.Child("Attribution");
  attribution.Read("ConversionDelay", Attribution.ConversionDelay);
  attribution.Read("ConversionData", Attribution.ConversionData);
  attribution.Read("ConversionError", Attribution.ConversionError);
  attribution.Read("AppOpenAttribution", Attribution.AppOpenAttribution);
  Engine::ConfigReader social = clients.Child("Social");
  social.Read("InitDelay", Social.InitDelay);
  social.Read("InitResult", Social.InitResult);
  social.Read("AppIds", Social.AppIds);
}

}  // namespace BrindleSDKSlim
