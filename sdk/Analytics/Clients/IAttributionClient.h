#pragma once

#include <map>
#include <string>

namespace Engine {
class Component;
}

namespace BrindleSDKSlim {

// Receives the attribution service's notifications, on the main thread.
class IConversionReceiver {
 public:
  virtual ~IConversionReceiver() = default;
  virtual void onConversionDataSuccess(const std::string& i_ConversionData) = 0;
  virtual void onConversionDataFail(const std::string& i_Error) = 0;
  virtual void onAppOpenAttribution(const std::string& i_AttributionData) = 0;
  virtual void onAppOpenAttributionFailure(const std::string& i_Error) = 0;
};

// What the AppsFlyer module needs of its service.
class IAttributionClient {
 public:
  virtual ~IAttributionClient() = default;
  virtual void SetIsDebug(bool i_Debug) = 0;
  // The receiver's notifications run as routines of i_Owner, which must outlive nothing else.
  virtual void InitSDK(const std::string& i_DevKey, const std::string& i_AppId,
                       IConversionReceiver& i_Receiver, Engine::Component& i_Owner) = 0;
  virtual void StartSDK() = 0;
  virtual void SendEvent(const std::string& i_Name, const std::map<std::string, std::string>& i_Values) = 0;
  // Prints nothing while debug is off.
  virtual void AFLog(const std::string& i_Method, const std::string& i_Text) = 0;
  // A JSON object text to its members as texts; empty for anything else.
  virtual std::map<std::string, std::string> CallbackStringToDictionary(const std::string& i_Text) = 0;
};

}  // namespace BrindleSDKSlim
