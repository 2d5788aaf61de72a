/*
 * Ties the attribution client to the module life cycle and to the conversion callbacks. The class
 * is both a Module and the receiver its client reports to, and each module owns its own client,
 * unlike AppMetrica's shared one.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/Data/ConfigReader.h"
#include "sdk/Analytics/Clients/IAttributionClient.h"
#include "sdk/Analytics/Module.h"

namespace BrindleSDKSlim {

struct Module_AppsFlyerConfig {
  std::string m_ID;  // the developer key
  bool m_IsIOSATT = false;
  std::string m_AppStoreId;
  std::string m_GooglePlayId;

  void Read(Engine::ConfigReader& i_Reader);
};

// Attribution only: started with the manager, it forwards no game events and only logs the
// conversion callbacks it receives.
class Module_AppsFlyer final : public Module, public IConversionReceiver {
 public:
  Module_AppsFlyerConfig m_AppsFlyerConfig;

  // Takes ownership and drops the former client. Set it before service start, as the ids go to the
  // client in use then.
  void SetClient(std::unique_ptr<IAttributionClient> i_Client) { m_Client = std::move(i_Client); }
  IAttributionClient& Client();

  const std::string& ID() const { return m_AppsFlyerConfig.m_ID; }
  bool IsIOSATT() const { return m_AppsFlyerConfig.m_IsIOSATT; }
  const std::string& AppStoreId() const { return m_AppsFlyerConfig.m_AppStoreId; }
  const std::string& GooglePlayId() const { return m_AppsFlyerConfig.m_GooglePlayId; }
  bool IsIOS() const { return false; }
  // IsIOS is fixed to false, so this gives the Google Play id.
  const std::string& StoreID() const { return IsIOS() ? AppStoreId() : GooglePlayId(); }

  eAnalyticsServices Service() const override { return eAnalyticsServices::AppsFlyer; }
  std::string_view m_ServiceDefineDirective() const override;
  std::span<const std::string_view> m_PluginDataPaths() const override;

  void onConversionDataSuccess(const std::string& i_ConversionData) override;
  void onConversionDataFail(const std::string& i_Error) override;
  void onAppOpenAttribution(const std::string& i_AttributionData) override;
  void onAppOpenAttributionFailure(const std::string& i_Error) override;

 protected:
  // Empty, yet OnServiceAwake must still be called, since it sets the mark m_IsWorking asks for.
  void onServiceAwakeImpl(const InitializationDataBase&) override {}
  void onServiceStartImpl() override;
  void onSendEventImpl(const std::string&, const DynamicDataBase&, GADataContainer*, DetailsList*) override {}
  // Called once start has marked the module ready.
  virtual void onInitialized() {}

 private:
  std::unique_ptr<IAttributionClient> m_Client;
};

}  // namespace BrindleSDKSlim
