#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/Core/Component.h"
#include "sdk/Analytics/AnalyticsData.h"
#include "sdk/Analytics/DisabledEvents.h"
#include "sdk/Analytics/GADataContainer.h"
#include "sdk/Analytics/PooledList.h"
#include "sdk/Analytics/eAnalyticsServices.h"

namespace BrindleSDKSlim {

// The component base of the service modules; its engine notifications stay empty: services are
// driven only by the analytics manager.
class ModuleBase : public Engine::Component {};

// One analytics or attribution service. The manager wakes, starts, enables, pauses and hands
// events to every module; a module sends only while enabled, woken and its service ready.
class Module : public ModuleBase {
 public:
  struct Module_Config {
    DisabledEvents m_DisabledEvents;
    const EventsSO* EventsConsts = nullptr;
  };

  bool IsModuleEnabled() const { return m_IsModuleEnabled; }
  void SetIsModuleEnabled(bool i_Enabled) {
    if (m_IsModuleEnabled != i_Enabled) m_IsModuleEnabled = i_Enabled;
  }
  bool ModuleEnabled() const { return m_IsModuleEnabled; }
  ePartners m_PartnerGet() const { return m_Partner; }
  void SetPartner(ePartners i_Partner) { m_Partner = i_Partner; }
  Module_Config& m_ModuleConfig() { return _ModuleConfig; }
  const EventsSO* m_EventsConsts() const { return _ModuleConfig.EventsConsts; }
  const DisabledEvents& m_DisabledEvents() const { return _ModuleConfig.m_DisabledEvents; }
  bool m_IsWorking() const { return m_IsModuleEnabled && m_IsModuleInit && m_IsInitCalled; }
  bool IsInitCalled() const { return m_IsInitCalled; }
  bool IsAppLaunchCalled() const { return m_IsAppLaunchCalled; }
  bool IsModuleInit() const { return m_IsModuleInit; }

  virtual bool PartnerCanBeManuallySet() const { return true; }
  virtual eAnalyticsServices Service() const = 0;
  virtual std::string_view m_ServiceDefineDirective() const = 0;
  virtual std::span<const std::string_view> m_PluginDataPaths() const = 0;
  virtual void OnServiceEnable() {}
  virtual void OnServiceDisable() {}
  virtual void OnServiceApplicationPause(bool /*i_PauseStatus*/) {}

  void OnServiceAwake(const InitializationDataBase& i_InitializationData);
  void OnServiceStart();
  void OnSendEvent(const std::string& i_EventName, const DynamicDataBase& i_DynamicData,
                   GADataContainer* i_GaDataContainer, DetailsList* i_Details) {
    onSendEventImpl(i_EventName, i_DynamicData, i_GaDataContainer, i_Details);
  }

 protected:
  virtual void onServiceAwakeImpl(const InitializationDataBase& i_InitializationData) = 0;
  virtual void onServiceStartImpl() {}
  virtual void onSendEventImpl(const std::string& i_EventName, const DynamicDataBase& i_DynamicData,
                               GADataContainer* i_GaDataContainer, DetailsList* i_Details) = 0;

  bool canSendEvent(std::string_view i_EventName) const;
  static bool findDetailValue(std::string_view i_Value, const DetailsList* i_List);
  // Called by the concrete module when its service reports ready.
  void SetModuleInit(bool i_Init) { m_IsModuleInit = i_Init; }

 private:
  bool m_IsModuleEnabled = true;
  ePartners m_Partner = ePartners::Tarnel;
  Module_Config _ModuleConfig;
  bool m_IsInitCalled = false;
  bool m_IsAppLaunchCalled = false;
  bool m_IsModuleInit = false;
};

}  // namespace BrindleSDKSlim
