#pragma once

#include "engine/Core/GameObject.h"
#include "engine/Core/Ref.h"

namespace BrindleSDKSlim {

// Sets an adapter's unit, when unset, to the first one among its children, inactive ones included.
template <typename T>
void FindChildUnit(Engine::GameObject& i_Object, Engine::Ref<T>& io_Unit) {
  if (!io_Unit) io_Unit = i_Object.GetComponentInChildren<T>(true);
}

}  // namespace BrindleSDKSlim
