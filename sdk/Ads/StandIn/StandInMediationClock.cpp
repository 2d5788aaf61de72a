/*
 * Passes the frame's unscaled time to the client, and does nothing while none is set.
 */
#include "sdk/Ads/StandIn/StandInMediationClock.h"

#include "engine/Core/Time.h"
#include "sdk/Ads/StandIn/StandInMediationClient.h"

namespace BrindleSDKSlim {

void StandInMediationClock::Update() {
  if (m_Client) m_Client->AdvanceTo(Engine::Time::UnscaledTimeSinceStart());
}

}  // namespace BrindleSDKSlim
