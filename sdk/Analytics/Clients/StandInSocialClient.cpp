#include "sdk/Analytics/Clients/StandInSocialClient.h"

#include "sdk/Analytics/DelayedCall.h"

namespace BrindleSDKSlim {

void StandInSocialClient::Init(Engine::Component& i_Owner, std::function<void()> i_OnComplete) {
  Record("init", Engine::Json::object());
  // The owner holds this client, so both live as long as the routine.
  CallAfterRealtime(i_Owner, m_Settings.InitDelay, [this, done = std::move(i_OnComplete)] {
    m_Initialized = m_Settings.InitResult;
    done();
  });
}

void StandInSocialClient::ActivateApp() { Record("activate_app", Engine::Json::object()); }

}  // namespace BrindleSDKSlim
