#pragma once

#include "engine/Core/Component.h"
#include "sdk/Foundation/LevelData.h"

namespace BrindleSDKSlim {

// Base of a level object's board component: holds the level's data record, which is reused
// every time the level is played.
class LevelBase : public Engine::Component {
 public:
  LevelData& GetLevelData() { return m_LevelData; }
  const LevelData& GetLevelData() const { return m_LevelData; }

 protected:
  LevelData m_LevelData;
};

}  // namespace BrindleSDKSlim
