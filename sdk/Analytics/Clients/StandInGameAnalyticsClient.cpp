/*
 * Writes each client call to the call log as a name with JSON arguments. Log lines can arrive by
 * two routes: the developer log hook that ApplySettings subscribes to, which stops at
 * m_MaxErrorCount, and HandleLogMessage, which is recorded whatever the settings or the count.
 */
#include "sdk/Analytics/Clients/StandInGameAnalyticsClient.h"

namespace BrindleSDKSlim {

namespace {

const char* ToText(eGAProgressionStatus i_Status) {
  switch (i_Status) {
    case eGAProgressionStatus::Start:
      return "start";
    case eGAProgressionStatus::Complete:
      return "complete";
    case eGAProgressionStatus::Fail:
      return "fail";
  }
  // Covers a value that matches none of the cases, so the record still gets a status text.
  return "unknown";
}

// Every type other than Exception is written as "error".
const char* ToText(eLogType i_Type) { return i_Type == eLogType::Exception ? "exception" : "error"; }

}  // namespace

void StandInGameAnalyticsClient::ApplySettings(const Settings& i_Settings) {
  m_Settings = i_Settings;
  Record("settings", {{"custom_dimensions_01", i_Settings.CustomDimensions01},
                      {"custom_dimensions_02", i_Settings.CustomDimensions02},
                      {"custom_dimensions_03", i_Settings.CustomDimensions03},
                      {"use_build_number", i_Settings.UseBuildNumber},
                      {"submit_errors", i_Settings.SubmitErrors},
                      {"submit_fps_average", i_Settings.SubmitFpsAverage},
                      {"submit_fps_critical", i_Settings.SubmitFpsCritical},
                      {"info_log_build", i_Settings.InfoLogBuild},
                      {"info_log_editor", i_Settings.InfoLogEditor}});
  // The old handler goes first, since a second call would otherwise leave two and record each
  // error twice. This also ends the recording when SubmitErrors is now off. m_SubmittedErrors is
  // kept, so new settings grant no new allowance.
  m_LogSubscription.Clear();
  if (i_Settings.SubmitErrors) {
    m_LogSubscription.Add(DeveloperLogHook::OnLogMessage, [this](const std::string& i_Message,
                                                                 const std::string& i_Stack,
                                                                 eLogType i_Type) {
      // The limit is read on each message, so SetMaxErrorCount acts at once: at the default of 10
      // the eleventh message is dropped, and a limit of 0 or less drops them all.
      if (m_SubmittedErrors >= m_MaxErrorCount) return;
      ++m_SubmittedErrors;
      Record("submit_error", {{"message", i_Message}, {"stack_trace", i_Stack}, {"type", ToText(i_Type)}});
    });
  }
}

void StandInGameAnalyticsClient::SetMaxErrorCount(int i_Count) {
  m_MaxErrorCount = i_Count;
  Record("set_max_error_count", {{"count", i_Count}});
}

void StandInGameAnalyticsClient::Initialize() { Record("initialize", Engine::Json::object()); }

void StandInGameAnalyticsClient::NewDesignEvent(const std::string& i_Path, float i_Value,
                                                const StringObjectMap* i_Fields) {
  Engine::Json args = {{"path", i_Path}, {"value", i_Value}};
  // Null leaves "fields" out of the record, while an empty map still writes the key.
  if (i_Fields) args["fields"] = FieldsToJson(*i_Fields);
  Record("design_event", std::move(args));
}

void StandInGameAnalyticsClient::NewProgressionEvent(eGAProgressionStatus i_Status,
                                                     const std::string& i_Progression) {
  Record("progression_event", {{"status", ToText(i_Status)}, {"progression", i_Progression}});
}

void StandInGameAnalyticsClient::HandleLogMessage(const std::string& i_Message,
                                                  const std::string& i_StackTrace, eLogType i_Type) {
  Record("handle_log_message",
         {{"message", i_Message}, {"stack_trace", i_StackTrace}, {"type", ToText(i_Type)}});
}

}  // namespace BrindleSDKSlim
