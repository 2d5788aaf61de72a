/*
 * Models the start-up of a social client: m_Initialized begins at a set value and is overwritten
 * when the delayed routine from Init finishes, just before the completion callback runs.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "sdk/Analytics/Clients/AnalyticsCallLog.h"
#include "sdk/Analytics/Clients/ISocialClient.h"

namespace BrindleSDKSlim {

// Records every call; initialisation completes after a set delay with a set result.
class StandInSocialClient final : public ISocialClient {
 public:
  struct Settings {
    float InitDelay = 0.3f;  // real seconds
    // With false the completion callback still runs, but IsInitialized() then returns false, even
    // if it was true before.
    bool InitResult = true;
    bool AlreadyInitialized = false;
    std::vector<std::string> AppIds;
  };

  // m_Initialized reads the member because i_Settings has been moved from by then, so m_Settings
  // must stay declared before m_Initialized.
  StandInSocialClient(std::shared_ptr<AnalyticsCallLog> i_Log, Settings i_Settings)
      : m_Log(std::move(i_Log)),
        m_Settings(std::move(i_Settings)),
        m_Initialized(m_Settings.AlreadyInitialized) {}

  bool IsInitialized() const override { return m_Initialized; }
  void Init(Engine::Component& i_Owner, std::function<void()> i_OnComplete) override;
  void ActivateApp() override;
  const std::vector<std::string>& AppIds() const override { return m_Settings.AppIds; }

 private:
  void Record(std::string_view i_Call, Engine::Json i_Args) {
    m_Log->Record("Facebook", i_Call, std::move(i_Args));
  }

  std::shared_ptr<AnalyticsCallLog> m_Log;
  Settings m_Settings;
  bool m_Initialized = false;
};

}  // namespace BrindleSDKSlim
