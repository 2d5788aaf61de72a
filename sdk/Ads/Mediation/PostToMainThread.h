#pragma once

#include <utility>

#include "engine/Core/Ref.h"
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

}  // namespace BrindleSDKSlim
