#include <gtest/gtest.h>

#include <filesystem>

#include "engine/Core/GameObject.h"
#include "engine/Media/VideoPlayer.h"
#include "engine/UI/Button.h"
#include "sdk/Ads/CrossPromo/VideoAdPlayer.h"
#include "sdk/Ads/CrossPromo/VideoAdPlayerChunks.h"
#include "sdk/Ads/Simulated/AdsDebugButtons.h"
#include "sdk/RemoteSettings/RemoteSettingsManager.h"
#include "tests/support/ControlWorld.h"

namespace Popfall::Testing {
namespace {

void ClickVideoAdButton(Engine::Scene& i_Scene, const char* i_Name) {
  Engine::GameObject* object = i_Scene.Find(i_Name);
  ASSERT_NE(object, nullptr) << i_Name;
  object->GetComponent<Engine::Button>()->onClick.Raise();
}

// The shipped game fetches nothing: its cross-promotion video ad has no address, so its frame
// stays hidden over the clip.
TEST(VideoAdsInGameTest, TheShippedGameDownloadsNoVideoAd) {
  ControlWorld world;
  world.Start();
  world.RunFrames(10);
  auto* videoAd = world.Game().Scene().FindObjectOfType<BrindleSDKSlim::VideoAdPlayer>(true);
  ASSERT_NE(videoAd, nullptr);
  EXPECT_TRUE(videoAd->VideoAdUrlBase64.empty());
  EXPECT_FALSE(videoAd->VideoPlayer->GetGameObject().ActiveSelf());
  EXPECT_FALSE(std::filesystem::exists(world.Game().DataDir() / BrindleSDKSlim::VideoAdPlayer::k_AdName));
}

// The embedded video ad plays in the ads debug panel once the panel is opened by its tap series,
// and the panel's developer commands split its text into the data directory.
TEST(VideoAdsInGameTest, TheDebugPanelPlaysTheEmbeddedVideoAdAndSplitsIt) {
  ControlWorld world;
  world.Start();
  Engine::Scene& scene = world.Game().Scene();
  BrindleSDKSlim::RemoteSettingsManager::Instance().FirebaseRemoteConfig.IsTestSuiteEnabled.SetValue(true);
  auto* chunks = scene.FindObjectOfType<BrindleSDKSlim::VideoAdPlayerChunks>(true);
  ASSERT_NE(chunks, nullptr);
  EXPECT_FALSE(chunks->GetGameObject().ActiveInHierarchy());
  for (int tap = 0; tap < 6; ++tap) {
    ClickVideoAdButton(scene, "Ads Debug Tap Target");
    world.RunFrames(5);
  }
  ASSERT_TRUE(chunks->GetGameObject().ActiveInHierarchy());
  EXPECT_TRUE(chunks->VideoPlayer->IsPlaying());
  EXPECT_TRUE(std::filesystem::exists(world.Game().DataDir() / BrindleSDKSlim::VideoAdPlayerChunks::k_FileName));

  ClickVideoAdButton(scene, "Split video ad");
  EXPECT_TRUE(std::filesystem::exists(world.Game().DataDir() / "part_0.txt"));
  EXPECT_TRUE(std::filesystem::exists(world.Game().DataDir() / "part_1.txt"));
}

}  // namespace
}  // namespace Popfall::Testing
