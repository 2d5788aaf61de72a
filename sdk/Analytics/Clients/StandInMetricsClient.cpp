/*
 * Logs each call under the AppMetrica name and takes its failures from m_Settings. Activate
 * answers at once through its return value, while RequestDeviceId answers later through a callback
 * run as a routine of the owner component.
 */
#include "sdk/Analytics/Clients/StandInMetricsClient.h"

#include "engine/Platform/Platform.h"
#include "sdk/Analytics/Clients/AnalyticsCallLog.h"
#include "sdk/Analytics/DelayedCall.h"

namespace BrindleSDKSlim {

namespace {
// Looks the log up on each call, so a record goes to the world that is current at that moment and
// the client need not hold a log.
void Record(std::string_view i_Call, Engine::Json i_Args) {
  AnalyticsCallLog::ForCurrentWorld()->Record("AppMetrica", i_Call, std::move(i_Args));
}
}  // namespace

std::optional<std::string> StandInMetricsClient::Activate(const ActivationConfig& i_Config) {
  Record("activate", {{"api_key", DescribeKey(i_Config.ApiKey)},
                      {"session_timeout", i_Config.SessionTimeoutSec},
                      {"logs", i_Config.Logs},
                      {"first_activation_as_update", i_Config.HandleFirstActivationAsUpdate},
                      {"statistics_sending", i_Config.StatisticsSending},
                      {"revenue_tracking", i_Config.RevenueTrackingEnabled}});
  // The call is already recorded here, so a failed activation shows in the log too. An empty text
  // means success, returned as nullopt.
  if (!m_Settings.ActivationError.empty()) return m_Settings.ActivationError;
  return std::nullopt;
}

void StandInMetricsClient::RequestDeviceId(Engine::Component& i_Owner, DeviceIdCallback i_Callback) {
  Record("request_device_id", Engine::Json::object());
  // Error and delay are read now, so a change through MutableSettings during the wait affects only
  // later requests.
  std::optional<std::string> error;
  if (!m_Settings.DeviceIdError.empty()) error = m_Settings.DeviceIdError;
  // The lambda holds copies and not this, so the answer does not depend on the client still
  // existing. On error the callback gets an empty id and the text; otherwise it gets the platform
  // id, read after the delay, and nullopt.
  CallAfterRealtime(i_Owner, m_Settings.DeviceIdDelay, [callback = std::move(i_Callback), error] {
    callback(error ? std::string() : Engine::Platform::DeviceId(), error);
  });
}

void StandInMetricsClient::ResumeSession() { Record("resume_session", Engine::Json::object()); }

void StandInMetricsClient::PauseSession() { Record("pause_session", Engine::Json::object()); }

void StandInMetricsClient::ReportEvent(const std::string& i_Name, const StringObjectMap& i_Parameters) {
  Record("report_event", {{"name", i_Name}, {"parameters", FieldsToJson(i_Parameters)}});
}

void StandInMetricsClient::SendEventsBuffer() { Record("send_events_buffer", Engine::Json::object()); }

void StandInMetricsClient::ReportErrorFromLogCallback(const std::string& i_Condition,
                                                      const std::string& i_StackTrace) {
  Record("report_error", {{"condition", i_Condition}, {"stack_trace", i_StackTrace}});
}

}  // namespace BrindleSDKSlim
