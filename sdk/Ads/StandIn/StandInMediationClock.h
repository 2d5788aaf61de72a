#pragma once

#include <memory>

#include "engine/Core/Component.h"

namespace BrindleSDKSlim {

class StandInMediationClient;

// Gives the stand-in client the run's real (unscaled) time once a frame, before the dispatcher
// drains, so its notifications of the frame reach the game in the same frame.
class StandInMediationClock : public Engine::Component {
 public:
  static constexpr int k_ExecutionOrder = -950;

  void SetClient(std::shared_ptr<StandInMediationClient> i_Client) { m_Client = std::move(i_Client); }
  const std::shared_ptr<StandInMediationClient>& Client() const { return m_Client; }

  int GetExecutionOrder() const override { return k_ExecutionOrder; }
  void Update() override;

 private:
  std::shared_ptr<StandInMediationClient> m_Client;
};

}  // namespace BrindleSDKSlim
