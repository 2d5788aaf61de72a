#pragma once

#include "engine/Core/Event.h"
#include "sdk/GameFlow/GameManagerBase.h"

namespace Popfall {

// The game's flow: a level alternates between the merge phase and rounds within one Playing state.
class GameManager : public BrindleSDKSlim::GameManagerBase {
 public:
  static inline Engine::Event<> OnRoundStarted;
  static inline Engine::Event<> OnMergeMenuStarted;

  static GameManager& Instance();

  bool IsMergeMenu() const { return m_IsMergeMenuOpen; }
  void StartMergeMenu();
  void StartRound();

  void LevelCompleted() override;

 protected:
  void OnAwakeEvent() override;
  std::vector<int> GameTweenIds() const override;

 private:
  bool m_IsMergeMenuOpen = false;
};

}  // namespace Popfall
