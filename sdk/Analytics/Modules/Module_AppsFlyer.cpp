/*
 * Starts the AppsFlyer client with the module's ids and logs the conversion answers that come
 * back. The work is done at service start, not at wake: the client is set up, then started, and
 * the module counts as ready straight away, with no answer to wait for. The module hands itself to
 * the client so that the callbacks below can be reached.
 */
#include "sdk/Analytics/Modules/Module_AppsFlyer.h"

#include "engine/Core/Log.h"
#include "sdk/Analytics/AnalyticsDirectives.h"
#include "sdk/Analytics/AnalyticsSettings.h"
#include "sdk/Analytics/Clients/StandInAttributionClient.h"
#include "sdk/Analytics/ModuleUtils.h"

namespace BrindleSDKSlim {

namespace {
constexpr std::string_view k_AppsFlyerPluginPaths[] = {"Plugins/AppsFlyer"};
}  // namespace

void Module_AppsFlyerConfig::Read(Engine::ConfigReader& i_Reader) {
  i_Reader.Read("m_ID", m_ID);
  i_Reader.Read("m_IsIOSATT", m_IsIOSATT);
  i_Reader.Read("m_AppStoreId", m_AppStoreId);
  i_Reader.Read("m_GooglePlayId", m_GooglePlayId);
}

IAttributionClient& Module_AppsFlyer::Client() {
  // Made on first use, with the call log of the world current at that time; a client set earlier
  // is kept.
  if (!m_Client)
    m_Client = std::make_unique<StandInAttributionClient>(AnalyticsCallLog::ForCurrentWorld(),
                                                          AnalyticsSettings::Instance().Attribution);
  return *m_Client;
}

std::string_view Module_AppsFlyer::m_ServiceDefineDirective() const {
  return AnalyticsDirectives::k_ENABLE_APPSFLYER_DIRECTIVE;
}

std::span<const std::string_view> Module_AppsFlyer::m_PluginDataPaths() const { return k_AppsFlyerPluginPaths; }

void Module_AppsFlyer::onServiceStartImpl() {
  if (IsModuleInit()) return;
  if (ID().empty()) {
    Engine::Log::Error("{} Can't initialize AppsFlyer because ID is Empty or Null",
                       ModuleUtils::m_DebugAnalyticsTitle);
    return;
  }
  Client().SetIsDebug(false);
  Client().InitSDK(ID(), StoreID(), *this, *this);
  Client().StartSDK();
  // Wake has to come before start: once this is set, OnServiceAwake returns early without marking
  // the wake, and m_IsWorking would stay false.
  SetModuleInit(true);
  onInitialized();
  ModuleUtils::DebugModuleInitialization(Service(), nullptr);
}

void Module_AppsFlyer::onConversionDataSuccess(const std::string& i_ConversionData) {
  // The raw text is logged before it is converted; nothing of the result is kept here.
  Client().AFLog("didReceiveConversionData", i_ConversionData);
  Client().CallbackStringToDictionary(i_ConversionData);
}

void Module_AppsFlyer::onConversionDataFail(const std::string& i_Error) {
  Client().AFLog("didReceiveConversionDataWithError", i_Error);
}

void Module_AppsFlyer::onAppOpenAttribution(const std::string& i_AttributionData) {
  Client().AFLog("onAppOpenAttribution", i_AttributionData);
  Client().CallbackStringToDictionary(i_AttributionData);
}

void Module_AppsFlyer::onAppOpenAttributionFailure(const std::string& i_Error) {
  Client().AFLog("onAppOpenAttributionFailure", i_Error);
}

}  // namespace BrindleSDKSlim
