/*
 * Wraps a call in a coroutine that waits first, and hands it to the owner to run.
 */
#include "sdk/Analytics/DelayedCall.h"

namespace BrindleSDKSlim {

namespace {
// Parameters are taken by value so the coroutine frame owns them across the wait.
Engine::Coroutine Delayed(float i_Seconds, std::function<void()> i_Call) {
  co_await Engine::WaitForSecondsRealtime{i_Seconds};
  i_Call();
}
}  // namespace

void CallAfterRealtime(Engine::Component& i_Owner, float i_Seconds, std::function<void()> i_Call) {
  i_Owner.StartCoroutine(Delayed(i_Seconds, std::move(i_Call)));
}

}  // namespace BrindleSDKSlim
