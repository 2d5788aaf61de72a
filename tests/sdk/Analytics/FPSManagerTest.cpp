#include <gtest/gtest.h>

#include "engine/Core/GameObject.h"
#include "sdk/Analytics/FPSManager.h"
#include "tests/sdk/SdkScene.h"
#include "tests/sdk/SdkTestWorld.h"

namespace BrindleSDKSlim::Testing {
namespace {

TEST(FPSManager, WindowRatesAlwaysAndTheLevelAverageOnlyWhilePlaying) {
  SdkTestWorld world;
  world.Load([](Engine::Scene& i_Scene) {
    BuildSdkManagers(i_Scene);
    i_Scene.CreateGameObject("FPS")->AddComponent<FPSManager>();
  });
  GameManagerBase::OnLevelStarted.Raise();
  world.RunFrames(30);  // idle: windows close, the level pair stays empty
  EXPECT_EQ(FPSManager::FPSAverageLastUpdate, 60);
  EXPECT_EQ(FPSManager::FPSTickPreviousLevel, 0);
  EXPECT_EQ(FPSManager::FPSAveragePreviousLevel, 0);

  GameManagerBase::Instance().GameState = eGameState::Playing;
  world.RunFrames(10, 1.0 / 30.0);  // let the window that straddles the change close
  GameManagerBase::OnLevelStarted.Raise();
  world.RunFrames(30, 1.0 / 30.0);
  EXPECT_EQ(FPSManager::FPSAverageLastUpdate, 30);
  EXPECT_GE(FPSManager::FPSTickPreviousLevel, 3);
  EXPECT_EQ(FPSManager::FPSAveragePreviousLevel, 30);

  GameManagerBase::OnLevelStarted.Raise();  // a new level starts its average afresh
  EXPECT_EQ(FPSManager::FPSTickPreviousLevel, 0);
  EXPECT_EQ(FPSManager::FPSAveragePreviousLevel, 0);
  Engine::Time::SetTimeScale(0.f);
  const int ticks = FPSManager::FPSTicksLastUpdate;
  world.RunFrames(5);  // game time stands still: nothing is counted
  EXPECT_EQ(FPSManager::FPSTicksLastUpdate, ticks);
  Engine::Time::SetTimeScale(1.f);
}

}  // namespace
}  // namespace BrindleSDKSlim::Testing
