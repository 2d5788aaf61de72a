#pragma once

#include <memory>
#include <string>

#include "engine/Data/ConfigReader.h"
#include "sdk/Analytics/Clients/ISocialClient.h"
#include "sdk/Analytics/Module.h"
#include "sdk/Analytics/ModuleInterfaces.h"

namespace BrindleSDKSlim {

struct Module_FacebookConfig {
  std::string m_ID;
  std::string m_IDNotes;
  std::string m_GameName;

  void Read(Engine::ConfigReader& i_Reader);
};

// Application activation only: at wake and again at every resume; no event reaches it.
class Module_Facebook final : public Module, public IAppLoop {
 public:
  Module_FacebookConfig m_FacebookConfig;

  void SetClient(std::unique_ptr<ISocialClient> i_Client) { m_Client = std::move(i_Client); }
  ISocialClient& Client();

  // The configured application ids: one as it is, the first two joined by a space, or "".
  static std::string GetFacebookAppIds();

  eAnalyticsServices Service() const override { return eAnalyticsServices::Facebook; }
  std::string_view m_ServiceDefineDirective() const override;
  std::span<const std::string_view> m_PluginDataPaths() const override;
  void OnAppPause(bool i_PauseStatus, const DynamicDataBase& i_Dynamic) override;

 protected:
  void onServiceAwakeImpl(const InitializationDataBase& i_InitializationData) override;
  void onSendEventImpl(const std::string&, const DynamicDataBase&, GADataContainer*, DetailsList*) override {}
  virtual void onInitialized() {}

 private:
  std::unique_ptr<ISocialClient> m_Client;
};

}  // namespace BrindleSDKSlim
