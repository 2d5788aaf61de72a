#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/Core/Ref.h"
#include "sdk/GameFlow/LevelManagerBase.h"

namespace Popfall {

// Owns the level objects (its children, keyed by object name) and enables the one named at
// position (n - 1) mod |Levels| of the configured sequence for level number n.
class LevelManager : public BrindleSDKSlim::LevelManagerBase {
 public:
  static LevelManager& Instance();

  BrindleSDKSlim::LevelBase* CurrentLevel() override { return m_CurrentLevel.Get(); }
  int m_CurrentLevelProgress() const override { return m_LevelProgress; }
  std::vector<std::string> LevelNames() const;
  // The index into the level sequence for a level number; -1 with no levels.
  static int LevelIndex(int i_LevelNumber, int i_LevelCount);

 protected:
  void setRefs() override;
  void setNextLevelAndDataImpl() override;

 private:
  std::map<std::string, Engine::Ref<BrindleSDKSlim::LevelBase>> m_Levels;
  Engine::Ref<BrindleSDKSlim::LevelBase> m_CurrentLevel;
  int m_LevelProgress = 0;
};

}  // namespace Popfall
