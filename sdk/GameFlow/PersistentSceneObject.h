#pragma once

#include <set>
#include <string>

#include "engine/Core/Component.h"

namespace BrindleSDKSlim {

// Keeps its object alive across scene loads without duplicates: the copy of a reloaded scene
// whose key ("<name>_<sibling index>") was already seen destroys itself at wake.
class PersistentSceneObject : public Engine::Component {
 public:
  static inline std::set<std::string> PersistentKeys;

  void Awake() override;
  void OnApplicationQuit() override { PersistentKeys.clear(); }
  const std::string& Key() const { return m_Key; }

 private:
  std::string m_Key;
};

}  // namespace BrindleSDKSlim
