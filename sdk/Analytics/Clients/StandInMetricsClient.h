#pragma once

#include <string>

#include "sdk/Analytics/Clients/IMetricsClient.h"

namespace BrindleSDKSlim {

// Records every call in the current world's analytics log; answers the device id after a set
// delay, or with a set error; activation can be set to fail.
class StandInMetricsClient final : public IMetricsClient {
 public:
  struct Settings {
    std::string ActivationError;  // activation fails with this text when set
    float DeviceIdDelay = 0.5f;   // real seconds
    std::string DeviceIdError;    // the device-id answer carries this error when set
  };

  explicit StandInMetricsClient(Settings i_Settings) : m_Settings(std::move(i_Settings)) {}
  Settings& MutableSettings() { return m_Settings; }

  std::optional<std::string> Activate(const ActivationConfig& i_Config) override;
  void RequestDeviceId(Engine::Component& i_Owner, DeviceIdCallback i_Callback) override;
  void ResumeSession() override;
  void PauseSession() override;
  void ReportEvent(const std::string& i_Name, const StringObjectMap& i_Parameters) override;
  void SendEventsBuffer() override;
  void ReportErrorFromLogCallback(const std::string& i_Condition, const std::string& i_StackTrace) override;

 private:
  Settings m_Settings;
};

}  // namespace BrindleSDKSlim
