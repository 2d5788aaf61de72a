/*
 * Plays the attribution service: it logs the calls it gets and, some time after start, answers the
 * receiver with preset data. InitSDK has to run before StartSDK, because it stores the receiver
 * and the owner the answer needs.
 */
#include "sdk/Analytics/Clients/StandInAttributionClient.h"

#include "engine/Core/Log.h"
#include "sdk/Analytics/DelayedCall.h"

namespace BrindleSDKSlim {

void StandInAttributionClient::SetIsDebug(bool i_Debug) {
  m_Debug = i_Debug;
  Record("set_debug", {{"debug", i_Debug}});
}

void StandInAttributionClient::InitSDK(const std::string& i_DevKey, const std::string& i_AppId,
                                       IConversionReceiver& i_Receiver, Engine::Component& i_Owner) {
  // Neither pointer is owned; both objects must still exist when the delayed answer arrives.
  m_Receiver = &i_Receiver;
  m_Owner = &i_Owner;
  Record("init", {{"dev_key", DescribeKey(i_DevKey)}, {"app_id", i_AppId}});
}

void StandInAttributionClient::StartSDK() {
  // Without an earlier InitSDK the start is recorded, but no answer follows.
  Record("start", Engine::Json::object());
  // The owner is the module that holds this client, so both live as long as the routine.
  if (m_Owner) CallAfterRealtime(*m_Owner, m_Settings.ConversionDelay, [this] { Deliver(); });
}

void StandInAttributionClient::Deliver() {
  // A set error wins over the conversion data, so just one of the two is reported.
  if (!m_Settings.ConversionError.empty()) {
    m_Receiver->onConversionDataFail(m_Settings.ConversionError);
  } else {
    m_Receiver->onConversionDataSuccess(m_Settings.ConversionData);
  }
  // Sent after the conversion answer, even when that was a failure.
  if (!m_Settings.AppOpenAttribution.empty()) m_Receiver->onAppOpenAttribution(m_Settings.AppOpenAttribution);
}

void StandInAttributionClient::SendEvent(const std::string& i_Name,
                                         const std::map<std::string, std::string>& i_Values) {
  Record("send_event", {{"name", i_Name}, {"values", i_Values}});
}

void StandInAttributionClient::AFLog(const std::string& i_Method, const std::string& i_Text) {
  // Recorded even with debug off; only the printing depends on it.
  Record("log", {{"method", i_Method}, {"text", i_Text}});
  if (!m_Debug) return;
  m_Printed.push_back(i_Method + ": " + i_Text);
  Engine::Log::Info("AppsFlyer {}: {}", i_Method, i_Text);
}

std::map<std::string, std::string> StandInAttributionClient::CallbackStringToDictionary(
    const std::string& i_Text) {
  Record("parse_callback", {{"text", i_Text}});
  std::map<std::string, std::string> out;
  const auto json = Engine::ParseJson(i_Text);
  if (!json || !json->is_object()) return out;
  // Texts are copied without quotes and other kinds as JSON: {"a":"x","n":3} gives a = x and n =
  // 3.
  for (const auto& [key, value] : json->items())
    out[key] = value.is_string() ? value.get<std::string>() : value.dump();
  return out;
}

}  // namespace BrindleSDKSlim
