#pragma once

#include <string_view>

#include "engine/Core/GameObject.h"

namespace BrindleSDKSlim {

// The component T on the descendant of i_Root named i_Name (active or not), or null: the look-up
// every SetRefs() makes.
template <typename T>
T* NamedChild(const Engine::GameObject& i_Root, std::string_view i_Name) {
  Engine::GameObject* found = i_Root.FindDescendant(i_Name);
  return found ? found->GetComponent<T>() : nullptr;
}

}  // namespace BrindleSDKSlim
