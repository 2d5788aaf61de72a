#pragma once

#include <limits>
#include <set>
#include <string>

#include "engine/Core/Component.h"

namespace BrindleSDKSlim {

// Keeps its object alive across scene loads without duplicates: the copy of a reloaded scene
// whose key ("<name>_<sibling index>") was already seen destroys itself at wake. Keys are read as
// the scene was built: these wake before every other component and leave their parent only at
// start, so no sibling has moved yet when a key is read.
class PersistentSceneObject : public Engine::Component {
 public:
  static inline std::set<std::string> PersistentKeys;

  int GetExecutionOrder() const override { return std::numeric_limits<int>::min(); }
  void Awake() override;
  void Start() override;
  void OnApplicationQuit() override { PersistentKeys.clear(); }
  const std::string& Key() const { return m_Key; }

 private:
  std::string m_Key;
  bool m_IsKept = false;
};

}  // namespace BrindleSDKSlim
