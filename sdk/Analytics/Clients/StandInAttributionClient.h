#pragma once

#include <memory>
#include <string>

#include "sdk/Analytics/Clients/AnalyticsCallLog.h"
#include "sdk/Analytics/Clients/IAttributionClient.h"

namespace BrindleSDKSlim {

// Records every call; after start it delivers the set conversion data (or its failure) and the
// set app-open attribution to the receiver after a delay.
class StandInAttributionClient final : public IAttributionClient {
 public:
  struct Settings {
    float ConversionDelay = 1.f;  // real seconds after start
    std::string ConversionData = R"({"af_status":"Organic","is_first_launch":"true"})";
    std::string ConversionError;     // conversion fails with this text when set
    std::string AppOpenAttribution;  // delivered with the conversion when set
  };

  StandInAttributionClient(std::shared_ptr<AnalyticsCallLog> i_Log, Settings i_Settings)
      : m_Log(std::move(i_Log)), m_Settings(std::move(i_Settings)) {}
  Settings& MutableSettings() { return m_Settings; }

  void SetIsDebug(bool i_Debug) override;
  void InitSDK(const std::string& i_DevKey, const std::string& i_AppId, IConversionReceiver& i_Receiver,
               Engine::Component& i_Owner) override;
  void StartSDK() override;
  void SendEvent(const std::string& i_Name, const std::map<std::string, std::string>& i_Values) override;
  void AFLog(const std::string& i_Method, const std::string& i_Text) override;
  std::map<std::string, std::string> CallbackStringToDictionary(const std::string& i_Text) override;

  // What AFLog printed while debug was on.
  const std::vector<std::string>& PrintedLines() const { return m_Printed; }

 private:
  void Record(std::string_view i_Call, Engine::Json i_Args) {
    m_Log->Record("AppsFlyer", i_Call, std::move(i_Args));
  }
  void Deliver();

  std::shared_ptr<AnalyticsCallLog> m_Log;
  Settings m_Settings;
  bool m_Debug = false;
  IConversionReceiver* m_Receiver = nullptr;
  Engine::Component* m_Owner = nullptr;
  std::vector<std::string> m_Printed;
};

}  // namespace BrindleSDKSlim
