/*
 * Feeds a GameAnalytics client from the module's analytics callbacks. Waking copies the config
 * into the client's settings and starts it. Ordinary events then pass through onSendEventImpl and
 * leave as design events, while level start, completion and failure go through Progression
 * instead. Both routes ask canSendEvent first, and both reach the service through Client(), so a
 * replacement client must be set before the module wakes or the settings go to the default one.
 */
#include "sdk/Analytics/Modules/Module_GameAnalytics.h"

#include <fmt/format.h>

#include "sdk/Analytics/AnalyticsDirectives.h"
#include "sdk/Analytics/Clients/StandInGameAnalyticsClient.h"
#include "sdk/Analytics/EventsNamesDefault.h"
#include "sdk/Analytics/ModuleUtils.h"

namespace BrindleSDKSlim {

namespace {
// Starting limit, set at wake; LogGAException raises it from there.
constexpr int k_MaxErrorCount = 100;
constexpr std::string_view k_PluginPaths[] = {"Plugins/GameAnalytics"};
}  // namespace

void Module_GameAnalyticsConfig::Read(Engine::ConfigReader& i_Reader) {
  i_Reader.Read("m_SubmitFPS", m_SubmitFPS);
  i_Reader.Read("m_CustomDimensions01", m_CustomDimensions01);
  i_Reader.Read("m_CustomDimensions02", m_CustomDimensions02);
  i_Reader.Read("m_CustomDimensions03", m_CustomDimensions03);
  i_Reader.Read("GameName", GameName);
  i_Reader.Read("StudioName", StudioName);
}

// Creates the default client on first use, so callers get a valid reference even if SetClient was
// not called.
IGameAnalyticsClient& Module_GameAnalytics::Client() {
  if (!m_Client) m_Client = std::make_unique<StandInGameAnalyticsClient>(AnalyticsCallLog::ForCurrentWorld());
  return *m_Client;
}

// An empty game name gives "None" whatever the studio is; "Game" and "Studio" give "Game @
// Studio".
std::string Module_GameAnalytics::GAAndroidName() const {
  if (m_GameAnalyticsConfig.GameName.empty()) return "None";
  return m_GameAnalyticsConfig.GameName + " @ " + m_GameAnalyticsConfig.StudioName;
}

std::string_view Module_GameAnalytics::m_ServiceDefineDirective() const {
  return AnalyticsDirectives::k_ENABLE_GAMEANALYTICS_DIRECTIVE;
}

std::span<const std::string_view> Module_GameAnalytics::m_PluginDataPaths() const { return k_PluginPaths; }

void Module_GameAnalytics::onServiceAwakeImpl(const InitializationDataBase&) {
  IGameAnalyticsClient::Settings settings;
  settings.CustomDimensions01 = CustomDimensions01();
  settings.CustomDimensions02 = CustomDimensions02();
  settings.CustomDimensions03 = CustomDimensions03();
  settings.UseBuildNumber = true;
  settings.SubmitErrors = true;
  // One config flag drives both the average and the critical FPS reports.
  settings.SubmitFpsAverage = settings.SubmitFpsCritical = SubmitFPS();
  settings.GameName = m_GameAnalyticsConfig.GameName;
  settings.StudioName = m_GameAnalyticsConfig.StudioName;
  // Settings and the error limit are in place before Initialize, so the client starts with them.
  Client().ApplySettings(settings);
  Client().SetMaxErrorCount(k_MaxErrorCount);
  Client().Initialize();
  SetModuleInit(true);
  // The hook runs after the module is marked as initialised, so an override can rely on that
  // state.
  onInitialized();
  ModuleUtils::DebugModuleInitialization(Service(), nullptr);
}

void Module_GameAnalytics::onSendEventImpl(const std::string& i_EventName, const DynamicDataBase&,
                                           GADataContainer* i_GaDataContainer, DetailsList* i_Details) {
  if (!i_GaDataContainer || !canSendEvent(i_EventName) || !m_EventsConsts()) return;
  // Fills the entries for the current partner before the loop below reads them.
  i_GaDataContainer->ConvertEventData(*m_EventsConsts(), m_PartnerGet());
  std::string name = i_EventName;
  ModuleUtils::ConvertEventData(name, i_Details, *m_EventsConsts(), Service(), m_PartnerGet());
  const StringObjectMap& fields = ModuleUtils::StringObjectPairToDictionaryStringObject(i_Details, true);
  // Absent or empty details are sent as a null pointer rather than as an empty map.
  const bool withFields = i_Details && !i_Details->empty();
  // One design event per entry, all with the same fields: three entries make three calls. The
  // category identifies the event, not its name. A float holds whole numbers exactly up to
  // 16777216; larger ones may be rounded.
  for (const GAData* entry : *i_GaDataContainer->Entries)
    Client().NewDesignEvent(entry->Category, static_cast<float>(entry->Value),
                            withFields ? &fields : nullptr);
  ModuleUtils::DebugAnalyticsEvent(Service(), name, i_Details);
}

void Module_GameAnalytics::Progression(std::string_view i_Key, eGAProgressionStatus i_Status,
                                       int i_LevelNumber) {
  if (!canSendEvent(i_Key)) return;
  // Pads to at least two digits: level 7 becomes "07", 12 stays "12" and 123 stays "123". The key
  // is used for the check above and is not sent.
  Client().NewProgressionEvent(i_Status, fmt::format("{:02}", i_LevelNumber));
}

void Module_GameAnalytics::OnLevelStarted(const GameLoopEventsData& i_Data, const DynamicDataBase&) {
  Progression(EventsNamesDefault::k_Name_Level_Start.Name, eGAProgressionStatus::Start, i_Data.LevelNumber);
}

void Module_GameAnalytics::OnLevelCompleted(const GameLoopEventsData& i_Data, const DynamicDataBase&) {
  Progression(EventsNamesDefault::k_Name_Level_Completed.Name, eGAProgressionStatus::Complete,
              i_Data.LevelNumber);
}

void Module_GameAnalytics::OnLevelFailed(const GameLoopEventsData& i_Data, const DynamicDataBase&) {
  Progression(EventsNamesDefault::k_Name_Level_Failed.Name, eGAProgressionStatus::Fail, i_Data.LevelNumber);
}

void Module_GameAnalytics::LogGAException(const std::string& i_FunctionName, const std::string& i_ExMessage,
                                          const std::string& i_StackTrace) {
  if (!m_IsWorking()) return;
  // The limit grows by five per call (100, 105, 110) and is raised before the message is handed
  // over, so the new limit already applies to it.
  Client().SetMaxErrorCount(Client().MaxErrorCount() + 5);
  Client().HandleLogMessage(i_FunctionName + " Error: " + i_ExMessage, i_StackTrace, eLogType::Exception);
}

}  // namespace BrindleSDKSlim
