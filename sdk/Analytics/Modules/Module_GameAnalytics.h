/*
 * Declares the GameAnalytics module together with the config it reads its settings from. The
 * config is a plain public member that the accessors expose by reference, and waking copies it
 * into the client, so later changes to it do not reach the client by themselves. The module owns
 * its client and creates one on demand.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Data/ConfigReader.h"
#include "sdk/Analytics/Clients/IGameAnalyticsClient.h"
#include "sdk/Analytics/Module.h"
#include "sdk/Analytics/ModuleInterfaces.h"

namespace BrindleSDKSlim {

// The initial values below hold until Read is called or the fields are assigned.
struct Module_GameAnalyticsConfig {
  bool m_SubmitFPS = true;
  std::vector<std::string> m_CustomDimensions01{"ConfigVersion_0.1", "ConfigVersion_0.1.0",
                                                "ConfigVersion_0.2", "ConfigVersion_0.2.0",
                                                "ConfigVersion_0.3", "ConfigVersion_0.3.0"};
  std::vector<std::string> m_CustomDimensions02{"LevelComplete_1", "LevelComplete_2", "LevelComplete_3",
                                                "LevelComplete_4", "LevelComplete_5", "LevelComplete_10"};
  std::vector<std::string> m_CustomDimensions03;
  // The service's own settings: the game and studio configured for this platform.
  std::string GameName;
  // Used together with GameName for the display name; an empty studio still leaves the " @ "
  // separator in it.
  std::string StudioName;

  void Read(Engine::ConfigReader& i_Reader);
};

// Design events for every event with a GameAnalytics path, progression events for level start,
// completion and failure, and the service's own error submission.
class Module_GameAnalytics final : public Module, public IGameLoop {
 public:
  Module_GameAnalyticsConfig m_GameAnalyticsConfig;

  // Replaces the stand-in client; before wake.
  void SetClient(std::unique_ptr<IGameAnalyticsClient> i_Client) { m_Client = std::move(i_Client); }
  // Never null: it builds the default client if none was set.
  IGameAnalyticsClient& Client();

  bool SubmitFPS() const { return m_GameAnalyticsConfig.m_SubmitFPS; }
  // The three dimension accessors return references into the config, valid as long as the module
  // lives; changing the config changes what they show.
  const std::vector<std::string>& CustomDimensions01() const {
    return m_GameAnalyticsConfig.m_CustomDimensions01;
  }
  const std::vector<std::string>& CustomDimensions02() const {
    return m_GameAnalyticsConfig.m_CustomDimensions02;
  }
  const std::vector<std::string>& CustomDimensions03() const {
    return m_GameAnalyticsConfig.m_CustomDimensions03;
  }
  // game " @ " studio, or "None".
  std::string GAAndroidName() const;
  // Same text as on Android, since the config holds a single game and studio pair.
  std::string GAIOSName() const { return GAAndroidName(); }

  eAnalyticsServices Service() const override { return eAnalyticsServices::GameAnalytics; }
  std::string_view m_ServiceDefineDirective() const override;
  std::span<const std::string_view> m_PluginDataPaths() const override;

  // Sends "function Error: message" with the stack trace as an exception. Does nothing unless the
  // module is working.
  void LogGAException(const std::string& i_FunctionName, const std::string& i_ExMessage,
                      const std::string& i_StackTrace);

  // Loading and continuing a level are deliberately empty: neither sends a progression event.
  void OnLevelLoaded(const GameLoopEventsData&, const DynamicDataBase&) override {}
  void OnLevelStarted(const GameLoopEventsData& i_Data, const DynamicDataBase& i_Dynamic) override;
  void OnLevelCompleted(const GameLoopEventsData& i_Data, const DynamicDataBase& i_Dynamic) override;
  void OnLevelFailed(const GameLoopEventsData& i_Data, const DynamicDataBase& i_Dynamic) override;
  void OnLevelContinued(const GameLoopEventsData&, const DynamicDataBase&) override {}

 protected:
  void onServiceAwakeImpl(const InitializationDataBase& i_InitializationData) override;
  void onSendEventImpl(const std::string& i_EventName, const DynamicDataBase& i_DynamicData,
                       GADataContainer* i_GaDataContainer, DetailsList* i_Details) override;
  // Called once per wake, after the client is initialised and the module is marked ready.
  virtual void onInitialized() {}

 private:
  // i_Key is the event name that decides whether sending is allowed; the status and level number
  // are what is sent.
  void Progression(std::string_view i_Key, eGAProgressionStatus i_Status, int i_LevelNumber);

  // Null until SetClient or the first Client() call.
  std::unique_ptr<IGameAnalyticsClient> m_Client;
};

}  // namespace BrindleSDKSlim
