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
  void LevelFailed() override;
  void LevelFailedNoContinue() override;

  // The level-end screens the game opens, by their registered names.
  static constexpr const char* k_LevelCompletedScreen = "Screen_LevelCompleted";
  static constexpr const char* k_ReviveScreen = "Screen_LevelFailedwithRevive";
  static constexpr const char* k_LevelFailedScreen = "Screen_LevelFailed";

 protected:
  void OnAwakeEvent() override;
  std::vector<int> GameTweenIds() const override;

 private:
  bool m_IsMergeMenuOpen = false;
};

}  // namespace Popfall
