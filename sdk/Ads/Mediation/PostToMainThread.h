#pragma once

#include <utility>

#include "engine/Core/Ref.h"
#include "sdk/Ads/Mediation/IMediationClient.h"
#include "sdk/Foundation/MainThreadDispatcher.h"

namespace BrindleSDKSlim {

// Posts i_Work for i_Target to the main thread; it is dropped when the target is gone by then.
// Safe from any thread: only the handle is copied there.
template <typename T, typename F>
void PostToMainThread(const Engine::Ref<T>& i_Target, F&& i_Work, float i_Delay = 0.f) {
  auto run = [target = i_Target, work = std::forward<F>(i_Work)]() {
    if (T* alive = target.Get()) work(*alive);
  };
  if (i_Delay > 0.f)
    MainThreadDispatcher::Enqueue(std::move(run), i_Delay);
  else
    MainThreadDispatcher::Enqueue(std::move(run));
}

// A client handler that posts i_Work(target, notification) to the main thread.
template <typename T, typename F>
IMediationClient::Handler PostingHandler(const Engine::Ref<T>& i_Target, F i_Work) {
  return [i_Target, i_Work](const MediationNotification& i_Note) {
    PostToMainThread(i_Target, [i_Work, i_Note](T& i_Unit) { i_Work(i_Unit, i_Note); });
  };
}

}  // namespace BrindleSDKSlim
