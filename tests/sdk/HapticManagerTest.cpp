/*
 * Checks which haptics reach the platform services, which keep a list of those played. The first
 * test calls the static HapticManager under different permissions, and the second sends gameplay
 * haptics through HapticsVariablesEditor, which adds a cooldown.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Platform/PlatformServices.h"
#include "sdk/GameFlow/GameManagerBase.h"
#include "sdk/GameFlow/ManagersBase.h"
#include "sdk/Menus/Sound/HapticManager.h"
#include "sdk/Menus/Sound/HapticsVariablesEditor.h"
#include "sdk/Storage/StorageManagerBase.h"
#include "tests/sdk/SdkScene.h"
#include "tests/sdk/SdkTestWorld.h"

namespace BrindleSDKSlim {
namespace {

using Testing::SdkTestWorld;
using Kinds = std::vector<std::string>;

// Reduces the platform's list to the kind names, so that a whole sequence can be compared at once.
Kinds PlayedKinds() {
  Kinds kinds;
  for (const auto& haptic : Engine::PlatformServices::Current()->PlayedHaptics())
    kinds.push_back(haptic.kind);
  return kinds;
}

TEST(HapticManagerTest, KindsPlayOnlyWhenTheBuildAndThePlayerAllowHaptics) {
  struct Case {
    const char* name;
    bool managersRoot;
    bool hapticEnabled;
    bool vibrationOn;
    bool plays;
  };
  const Kinds everyKind{"Selection",   "Success",      "Warning",    "Failure",
                        "LightImpact", "MediumImpact", "HeavyImpact"};
  // Each blocked row takes away exactly one condition of the allowed row, so a failure points to
  // that condition.
  for (const Case c :
       {Case{"allowed", true, true, true, true}, Case{"vibration off", true, true, false, false},
        Case{"build without haptics", true, false, true, false},
        Case{"no managers root", false, true, true, false}}) {
    SCOPED_TRACE(c.name);
    // A new world per row keeps the haptics played in one row out of the next row's list.
    SdkTestWorld world;
    world.Load([&](Engine::Scene& i_Scene) {
      if (c.managersRoot) {
        Testing::BuildSdkManagers(i_Scene);
      } else {
        // The storage manager is needed even without a managers root, because the vibration
        // setting below is written through its instance.
        i_Scene.CreateGameObject("StorageManager")->AddComponent<StorageManagerBase>();
      }
    });
    if (c.managersRoot) ManagersBase::Instance().IsHapticEnabled = c.hapticEnabled;
    StorageManagerBase::Instance().SetIsVibrationOn(c.vibrationOn);
    for (int kind = 0; kind <= static_cast<int>(eHapticType::HeavyImpact); ++kind)
      HapticManager::Haptic(static_cast<eHapticType>(kind));
    // None must add nothing, even in the row where every other kind plays.
    HapticManager::Haptic(eHapticType::None);
    EXPECT_EQ(PlayedKinds(), c.plays ? everyKind : Kinds{});
  }
}

TEST(HapticManagerTest, GameplayHapticsShareOneCooldownOfRealTimeThatAGameResetDoesNotStop) {
  SdkTestWorld world;
  world.Load(&Testing::BuildSdkManagers);
  world.RunFrames(1);
  HapticsVariablesEditor haptics;  // 0.1 s between haptics
  haptics.PlayHaptic(eHapticType::MediumImpact);
  world.RunFrames(3);
  haptics.PlayHaptic(eHapticType::MediumImpact);  // a second pop 0.05 s later
  haptics.PlayHaptic(eHapticType::HeavyImpact);   // another kind waits for the same cooldown
  EXPECT_EQ(PlayedKinds(), (Kinds{"MediumImpact"}));
  GameManagerBase::Instance().ResetGame();
  // Seven frames have now passed since the first haptic, about 0.117 s at 60 frames a second,
  // which is more than the 0.1 s cooldown. The reset in between must neither end the wait early
  // nor leave it pending for good.
  world.RunFrames(4);
  haptics.PlayHaptic(eHapticType::HeavyImpact);
  EXPECT_EQ(PlayedKinds(), (Kinds{"MediumImpact", "HeavyImpact"}));
}

}  // namespace
}  // namespace BrindleSDKSlim
