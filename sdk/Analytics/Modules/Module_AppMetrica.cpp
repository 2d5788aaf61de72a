/*
 * Activates the shared AppMetrica client, reports events to it and keeps its session in step with
 * the app. Waking activates the client and asks for the device id; only an answer without an error
 * makes the module ready, and until then starting, enabling, pausing and sending do nothing. Log
 * exceptions go to the same client, through a subscription that enabling sets up and disabling
 * clears.
 */
#include "sdk/Analytics/Modules/Module_AppMetrica.h"

#include "engine/Core/Log.h"
#include "engine/Core/Ref.h"
#include "sdk/Analytics/AnalyticsDirectives.h"
#include "sdk/Analytics/AnalyticsSettings.h"
#include "sdk/Analytics/Clients/DeveloperLogHook.h"
#include "sdk/Analytics/Clients/StandInMetricsClient.h"
#include "sdk/Analytics/ModuleUtils.h"

namespace BrindleSDKSlim {

namespace {
constexpr std::string_view k_PluginPaths[] = {"Plugins/AppMetrica"};
}  // namespace

void Module_AppMetricaConfig::Read(Engine::ConfigReader& i_Reader) {
  i_Reader.Read("m_ID", m_ID);
  i_Reader.Read("m_ExceptionsReporting", m_ExceptionsReporting);
  // Read as a signed int so that a negative setting can be told apart: -5 keeps the old value,
  // while cast to unsigned it would become a huge timeout.
  int timeout = static_cast<int>(m_SessionTimeoutSec);
  i_Reader.Read("m_SessionTimeoutSec", timeout);
  if (timeout >= 0) m_SessionTimeoutSec = static_cast<unsigned>(timeout);
  i_Reader.Read("m_LocationTracking", m_LocationTracking);
  i_Reader.Read("m_Logs", m_Logs);
  i_Reader.Read("m_HandleFirstActivationAsUpdate", m_HandleFirstActivationAsUpdate);
  i_Reader.Read("m_StatisticsSending", m_StatisticsSending);
  i_Reader.Read("m_RevenueTrackingEnabled", m_RevenueTrackingEnabled);
}

IMetricsClient& Module_AppMetrica::SharedClient() {
  // Covers making and swapping the client, not the calls made on it, so don't hold the returned
  // reference across InstallClient.
  std::lock_guard lock(s_syncRoot);
  if (!m_AppMetrica)
    m_AppMetrica = std::make_unique<StandInMetricsClient>(AnalyticsSettings::Instance().Metrics);
  return *m_AppMetrica;
}

void Module_AppMetrica::InstallClient(std::unique_ptr<IMetricsClient> i_Client) {
  std::lock_guard lock(s_syncRoot);
  m_AppMetrica = std::move(i_Client);
}

std::string_view Module_AppMetrica::m_ServiceDefineDirective() const {
  return AnalyticsDirectives::k_ENABLE_APPMETRICA_DIRECTIVE;
}

std::span<const std::string_view> Module_AppMetrica::m_PluginDataPaths() const { return k_PluginPaths; }

void Module_AppMetrica::onServiceAwakeImpl(const InitializationDataBase&) {
  // Module has already marked the wake as done, so a second wake is refused even if the ID is
  // filled in by then.
  if (ID().empty()) {
    Engine::Log::Error("{} Can't initialize AppMetrica because ID is Empty or Null",
                       ModuleUtils::m_DebugAnalyticsTitle);
    return;
  }
  // Filled by position: the four bools in a row would swap without a compile error.
  IMetricsClient::ActivationConfig config{ID(),
                                          SessionTimeoutSec(),
                                          Logs(),
                                          HandleFirstActivationAsUpdate(),
                                          StatisticsSending(),
                                          RevenueTrackingEnabled()};
  if (const auto error = SharedClient().Activate(config)) {
    Engine::Log::Error("{} Couldn't setup Appmetrica.\n Exception - {}", ModuleUtils::m_DebugAnalyticsTitle,
                       *error);
    return;
  }
  SharedClient().RequestDeviceId(*this, [self = Engine::Ref<Module_AppMetrica>(this)](
                                            const std::string&, const std::optional<std::string>& i_Error) {
    if (!self || i_Error) return;
    self->SetModuleInit(true);
    self->onInitialized();
    ModuleUtils::DebugModuleInitialization(self->Service(), nullptr);
  });
}

void Module_AppMetrica::onServiceStartImpl() {
  if (IsModuleInit()) SharedClient().ResumeSession();
}

void Module_AppMetrica::OnServiceEnable() {
  if (!IsModuleInit() || !ExceptionsReporting()) return;
  // Cleared first, so enabling twice doesn't report each exception twice.
  m_LogSubscription.Clear();
  m_LogSubscription.Add(DeveloperLogHook::OnLogMessage,
                        [](const std::string& i_Message, const std::string& i_Stack, eLogType i_Type) {
                          if (i_Type == eLogType::Exception)
                            SharedClient().ReportErrorFromLogCallback(i_Message, i_Stack);
                        });
}

void Module_AppMetrica::OnServiceDisable() {
  if (IsModuleInit() && ExceptionsReporting()) m_LogSubscription.Clear();
}

void Module_AppMetrica::OnServiceApplicationPause(bool i_PauseStatus) {
  // A repeated status is dropped: the calls false, true, true, false give one pause and one
  // resume, as the status starts at false. While not ready, the status isn't stored either.
  if (i_PauseStatus == m_CurrentPauseStatus || !IsModuleInit()) return;
  m_CurrentPauseStatus = i_PauseStatus;
  if (i_PauseStatus) {
    SharedClient().PauseSession();
  } else {
    SharedClient().ResumeSession();
  }
}

void Module_AppMetrica::onSendEventImpl(const std::string& i_EventName, const DynamicDataBase&,
                                        GADataContainer*, DetailsList* i_Details) {
  if (!canSendEvent(i_EventName) || !m_EventsConsts()) return;
  // The conversion overwrites its argument, so it gets a copy; it must come before the dictionary,
  // which reads the converted pairs.
  std::string name = i_EventName;
  ModuleUtils::ConvertEventData(name, i_Details, *m_EventsConsts(), Service(), m_PartnerGet());
  SharedClient().ReportEvent(name, ModuleUtils::StringObjectPairToDictionaryStringObject(i_Details, false));
  SharedClient().SendEventsBuffer();
  ModuleUtils::DebugAnalyticsEvent(Service(), name, i_Details);
}

}  // namespace BrindleSDKSlim
