/*
 * Checks the Health component alone, in a bare world with a clock moved by hand. HealthRig records
 * both events, so each test can compare what was reported and in which order of calls. Immediate
 * decreases act within the call, while delayed ones need frames to run.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Core/GameObject.h"
#include "engine/Core/World.h"
#include "game/Gameplay/Targets/Health.h"

namespace Popfall {
namespace {

struct HealthRig {
  HealthRig() {
    // The handlers capture this rig's address, so a rig must stay where it was built and not be
    // copied or moved.
    health = world.GetScene().CreateGameObject("Target")->AddComponent<Health>();
    health->OnHealthChanged.Add([this](float i_Change, float i_Current) {
      changes.push_back({i_Change, i_Current});
    });
    health->OnHealthBelowZero.Add([this](int i_Extra) { belowZero.push_back(i_Extra); });
  }
  void Frames(int i_Count) {
    for (int i = 0; i < i_Count; ++i) {
      clock->Advance(1.0 / 60.0);
      world.RunFrame();
    }
  }

  // The world owns and deletes the clock; this pointer only drives it. It has to be declared
  // before the world, as members are initialised in declaration order.
  Engine::ManualClock* clock = new Engine::ManualClock();
  Engine::World world{std::unique_ptr<Engine::Clock>(clock)};
  Health* health = nullptr;
  std::vector<std::pair<float, float>> changes;
  std::vector<int> belowZero;
};

TEST(Health, DecreasesStopAtZeroAndReportTheChangeThenTheEmptying) {
  HealthRig rig;
  rig.health->SetValue(3.f);
  rig.health->DecreaseHealth(1.f, 4);
  EXPECT_TRUE(rig.belowZero.empty());
  rig.health->DecreaseHealth(5.f, 7);
  EXPECT_FLOAT_EQ(rig.health->CurrentValue(), 0.f);
  EXPECT_TRUE(rig.health->IsHealthDepleted());
  // The second entry reports the full -5 that was asked for, although only 2 were left to take.
  const std::vector<std::pair<float, float>> expected{{-1.f, 2.f}, {-5.f, 0.f}};
  EXPECT_EQ(rig.changes, expected);
  EXPECT_EQ(rig.belowZero, std::vector<int>{7});
}

TEST(Health, ADelayedDecreaseRunsOnceAndBlocksOthersUntilReset) {
  HealthRig rig;
  rig.health->SetValue(5.f);
  // Due after 0.5 s, or 30 frames of 1/60 s: still untouched after 6 + 20 = 26 frames, done after
  // 32.
  rig.health->DecreaseHealth(10000.f, 2, 0.5f);
  rig.Frames(6);
  rig.health->DecreaseHealth(10000.f, 9, 0.f);  // ignored: one is pending
  rig.Frames(20);
  EXPECT_FLOAT_EQ(rig.health->CurrentValue(), 5.f);
  rig.Frames(6);
  EXPECT_EQ(rig.belowZero, std::vector<int>{2});

  // Setting a value refills the health but does not lift the block left by the delayed decrease.
  rig.health->SetValue(5.f);
  rig.health->DecreaseHealth(1.f, 0, 0.f);
  rig.Frames(3);
  EXPECT_FLOAT_EQ(rig.health->CurrentValue(), 5.f) << "still blocked until reset";

  rig.health->ResetHealth();
  rig.health->DecreaseHealth(1.f, 0, 0.5f);
  rig.health->ResetHealth();  // cancels the pending one too
  rig.Frames(40);
  EXPECT_FLOAT_EQ(rig.health->CurrentValue(), 5.f);
  rig.health->DecreaseHealth(1.f, 0, 0.f);
  rig.Frames(1);
  EXPECT_FLOAT_EQ(rig.health->CurrentValue(), 4.f) << "a zero delay lands on the next frame";
}

}  // namespace
}  // namespace Popfall
