/*
 * Holds the AppMetrica module's settings, its session and log state, and the one client behind it.
 * Settings belong to a module, while the client and its lock are static, so several modules would
 * share one client. The accessors read the settings live, so a change counts the next time the
 * code asks.
 */
#pragma once

#include <memory>
#include <mutex>
#include <string>

#include "engine/Core/Event.h"
#include "engine/Data/ConfigReader.h"
#include "sdk/Analytics/Clients/IMetricsClient.h"
#include "sdk/Analytics/Module.h"

namespace BrindleSDKSlim {

struct Module_AppMetricaConfig {
  std::string m_ID;
  // Asked at both enable and disable; if it turns false in between, the subscription stays.
  bool m_ExceptionsReporting = true;
  // Five minutes. Read leaves it alone when the setting is negative.
  unsigned m_SessionTimeoutSec = 300;
  bool m_LocationTracking = false;
  bool m_Logs = true;
  bool m_HandleFirstActivationAsUpdate = false;
  bool m_StatisticsSending = true;
  bool m_RevenueTrackingEnabled = false;

  void Read(Engine::ConfigReader& i_Reader);
};

// Every event with its parameters, the session's pause and resume, and exceptions from the
// developer log. Ready once the device-id answer arrives without an error.
class Module_AppMetrica final : public Module {
 public:
  static constexpr std::string_view VERSION = "4.3.0";

  Module_AppMetricaConfig m_AppMetricaConfig;

  // The one client of the process, made on first use under a lock (the stand-in unless one was
  // installed before).
  static IMetricsClient& SharedClient();
  // Takes ownership. Install before the module wakes: it activates the client that is shared at
  // that moment, and a second wake is refused.
  static void InstallClient(std::unique_ptr<IMetricsClient> i_Client);

  const std::string& ID() const { return m_AppMetricaConfig.m_ID; }
  bool ExceptionsReporting() const { return m_AppMetricaConfig.m_ExceptionsReporting; }
  unsigned SessionTimeoutSec() const { return m_AppMetricaConfig.m_SessionTimeoutSec; }
  bool LocationTracking() const { return m_AppMetricaConfig.m_LocationTracking; }
  bool Logs() const { return m_AppMetricaConfig.m_Logs; }
  bool HandleFirstActivationAsUpdate() const { return m_AppMetricaConfig.m_HandleFirstActivationAsUpdate; }
  bool StatisticsSending() const { return m_AppMetricaConfig.m_StatisticsSending; }
  bool RevenueTrackingEnabled() const { return m_AppMetricaConfig.m_RevenueTrackingEnabled; }

  eAnalyticsServices Service() const override { return eAnalyticsServices::AppMetrica; }
  std::string_view m_ServiceDefineDirective() const override;
  std::span<const std::string_view> m_PluginDataPaths() const override;
  void OnServiceEnable() override;
  void OnServiceDisable() override;
  void OnServiceApplicationPause(bool i_PauseStatus) override;

 protected:
  void onServiceAwakeImpl(const InitializationDataBase& i_InitializationData) override;
  void onServiceStartImpl() override;
  void onSendEventImpl(const std::string& i_EventName, const DynamicDataBase& i_DynamicData,
                       GADataContainer* i_GaDataContainer, DetailsList* i_Details) override;
  // Runs right after the module is marked ready, so an override finds m_IsWorking true while the
  // module is enabled.
  virtual void onInitialized() {}

 private:
  // Guards the pointer below, not the calls made through it.
  static inline std::mutex s_syncRoot;
  static inline std::unique_ptr<IMetricsClient> m_AppMetrica;

  // The last status acted on, used to drop repeats.
  bool m_CurrentPauseStatus = false;
  Engine::SubscriptionSet m_LogSubscription;
};

}  // namespace BrindleSDKSlim
