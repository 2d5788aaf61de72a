/*
 * Initializes the Facebook client when the module wakes and tells it when the app becomes active.
 * The client is made on first use unless one is already set; when Init calls back, the app is
 * activated and the module's ready flag is taken from the client.
 */
#include "sdk/Analytics/Modules/Module_Facebook.h"

#include "sdk/Analytics/AnalyticsDirectives.h"
#include "sdk/Analytics/AnalyticsSettings.h"
#include "sdk/Analytics/Clients/StandInSocialClient.h"
#include "sdk/Analytics/ModuleUtils.h"

namespace BrindleSDKSlim {

namespace {
constexpr std::string_view k_FacebookPluginPaths[] = {"Plugins/FacebookSDK"};
}  // namespace

void Module_FacebookConfig::Read(Engine::ConfigReader& i_Reader) {
  i_Reader.Read("m_ID", m_ID);
  i_Reader.Read("m_IDNotes", m_IDNotes);
  i_Reader.Read("m_GameName", m_GameName);
}

ISocialClient& Module_Facebook::Client() {
  if (!m_Client)
    m_Client = std::make_unique<StandInSocialClient>(AnalyticsCallLog::ForCurrentWorld(),
                                                     AnalyticsSettings::Instance().Social);
  return *m_Client;
}

std::string Module_Facebook::GetFacebookAppIds() {
  const std::vector<std::string>& ids = AnalyticsSettings::Instance().Social.AppIds;
  if (ids.empty()) return {};
  // At most the first two ids are used: 12, 34 and 56 give the text 12 34.
  if (ids.size() == 1) return ids[0];
  return ids[0] + " " + ids[1];
}

std::string_view Module_Facebook::m_ServiceDefineDirective() const {
  return AnalyticsDirectives::k_ENABLE_FACEBOOK_DIRECTIVE;
}

std::span<const std::string_view> Module_Facebook::m_PluginDataPaths() const { return k_FacebookPluginPaths; }

void Module_Facebook::onServiceAwakeImpl(const InitializationDataBase&) {
  if (Client().IsInitialized()) {
    Client().ActivateApp();
    return;
  }
  Client().Init(*this, [this] {
    Client().ActivateApp();
    // Copied from the client rather than set to true, so a failed Init leaves OnAppPause without
    // effect.
    SetModuleInit(Client().IsInitialized());
    onInitialized();
    ModuleUtils::DebugModuleInitialization(Service(), nullptr);
  });
}

void Module_Facebook::OnAppPause(bool i_PauseStatus, const DynamicDataBase&) {
  // Pausing itself needs no call; only the return to the app counts as an activation.
  if (m_IsWorking() && !i_PauseStatus) Client().ActivateApp();
}

}  // namespace BrindleSDKSlim
