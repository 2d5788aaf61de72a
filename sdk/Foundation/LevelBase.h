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

  // Whether the board has ended its level (a win on its way or done); the game's board answers.
  virtual bool IsLevelOver() const { return false; }
  // Ends the level on the board, so that nothing on it completes the level afterwards.
  virtual void MarkLevelOver() {}

 protected:
  LevelData m_LevelData;
};

}  // namespace BrindleSDKSlim
