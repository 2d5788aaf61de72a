#pragma once

#include <functional>
#include <optional>
#include <string>

#include "sdk/Analytics/PooledDictionary.h"

namespace Engine {
class Component;
}

namespace BrindleSDKSlim {

// What the AppMetrica module needs of its service.
class IMetricsClient {
 public:
  struct ActivationConfig {
    std::string ApiKey;
    unsigned SessionTimeoutSec = 300;
    bool Logs = true;
    bool HandleFirstActivationAsUpdate = false;
    bool StatisticsSending = true;
    bool RevenueTrackingEnabled = false;
  };
  // id, error (none when the id is good)
  using DeviceIdCallback = std::function<void(const std::string&, const std::optional<std::string>&)>;

  virtual ~IMetricsClient() = default;
  // The error text when activation fails.
  virtual std::optional<std::string> Activate(const ActivationConfig& i_Config) = 0;
  // Answers on the main thread, as a routine of i_Owner.
  virtual void RequestDeviceId(Engine::Component& i_Owner, DeviceIdCallback i_Callback) = 0;
  virtual void ResumeSession() = 0;
  virtual void PauseSession() = 0;
  virtual void ReportEvent(const std::string& i_Name, const StringObjectMap& i_Parameters) = 0;
  virtual void SendEventsBuffer() = 0;
  virtual void ReportErrorFromLogCallback(const std::string& i_Condition,
                                          const std::string& i_StackTrace) = 0;
};

}  // namespace BrindleSDKSlim
