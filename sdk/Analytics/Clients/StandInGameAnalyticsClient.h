/*
 * Holds the state behind the recorded GameAnalytics calls: the latest settings, the error limit
 * and the running count. Callers change the first two through the interface and read all three
 * back through the accessors.
 */
#pragma once

#include <memory>

#include "engine/Core/Event.h"
#include "sdk/Analytics/Clients/AnalyticsCallLog.h"
#include "sdk/Analytics/Clients/IGameAnalyticsClient.h"

namespace BrindleSDKSlim {

// Records every call. With error submission on, it also records our developer log's error and
// exception lines, up to the maximum error count.
class StandInGameAnalyticsClient final : public IGameAnalyticsClient {
 public:
  // The log must not be null, as each recorded call goes through it.
  explicit StandInGameAnalyticsClient(std::shared_ptr<AnalyticsCallLog> i_Log) : m_Log(std::move(i_Log)) {}

  void ApplySettings(const Settings& i_Settings) override;
  void SetMaxErrorCount(int i_Count) override;
  int MaxErrorCount() const override { return m_MaxErrorCount; }
  void Initialize() override;
  void NewDesignEvent(const std::string& i_Path, float i_Value, const StringObjectMap* i_Fields) override;
  void NewProgressionEvent(eGAProgressionStatus i_Status, const std::string& i_Progression) override;
  void HandleLogMessage(const std::string& i_Message, const std::string& i_StackTrace,
                        eLogType i_Type) override;

  const Settings& AppliedSettings() const { return m_Settings; }
  int SubmittedErrors() const { return m_SubmittedErrors; }

 private:
  void Record(std::string_view i_Call, Engine::Json i_Args) {
    m_Log->Record("GameAnalytics", i_Call, std::move(i_Args));
  }

  std::shared_ptr<AnalyticsCallLog> m_Log;
  Settings m_Settings;
  // Applies until SetMaxErrorCount is called.
  int m_MaxErrorCount = 10;
  // Counts the recorded hook messages over the client's whole life. It never goes down, so after
  // ten errors, raising the limit from 10 to 15 allows five more.
  int m_SubmittedErrors = 0;
  Engine::SubscriptionSet m_LogSubscription;
};

}  // namespace BrindleSDKSlim
