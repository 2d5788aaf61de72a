/*
 * Defines the calls the GameAnalytics module makes on its service, so that the module depends on
 * this interface and not on one client. Configuration travels as a single Settings value, while
 * design events, progression events and log lines each have their own call.
 */
#pragma once

#include <string>
#include <vector>

#include "sdk/Analytics/Clients/DeveloperLogHook.h"
#include "sdk/Analytics/PooledDictionary.h"

namespace BrindleSDKSlim {

enum class eGAProgressionStatus { Start, Complete, Fail };

// What the GameAnalytics module needs of its service.
class IGameAnalyticsClient {
 public:
  // Flags start off and lists empty, so an unfilled Settings enables nothing.
  struct Settings {
    std::vector<std::string> CustomDimensions01, CustomDimensions02, CustomDimensions03;
    bool UseBuildNumber = false;
    bool SubmitErrors = false;
    bool SubmitFpsAverage = false;
    bool SubmitFpsCritical = false;
    bool InfoLogBuild = false;
    bool InfoLogEditor = false;
    std::string GameName;  // per platform, "" when none
    std::string StudioName;
  };

  virtual ~IGameAnalyticsClient() = default;
  virtual void ApplySettings(const Settings& i_Settings) = 0;
  virtual void SetMaxErrorCount(int i_Count) = 0;
  virtual int MaxErrorCount() const = 0;
  virtual void Initialize() = 0;
  // Without fields when i_Fields is null.
  virtual void NewDesignEvent(const std::string& i_Path, float i_Value, const StringObjectMap* i_Fields) = 0;
  virtual void NewProgressionEvent(eGAProgressionStatus i_Status, const std::string& i_Progression) = 0;
  // Parameters match DeveloperLogHook::OnLogMessage in order and type, so its lines can be
  // forwarded unchanged.
  virtual void HandleLogMessage(const std::string& i_Message, const std::string& i_StackTrace,
                                eLogType i_Type) = 0;
};

}  // namespace BrindleSDKSlim
