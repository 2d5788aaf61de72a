/*
 * Checks two display rules for collectables through small tables of cases: how many particles an
 * earn message bursts for an amount, and which text a counter shows for a value. The particle
 * cases need only a plain data object. Each counter case builds its own world, with a text and a
 * move target under one root, so no text or captured format carries over to the next.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"
#include "sdk/Collectables/CollectableContainer.h"
#include "sdk/Config/CollectableAnimationData.h"
#include "tests/sdk/SdkTestWorld.h"

namespace BrindleSDKSlim {
namespace {

TEST(EarnMessageParticles, TheBurstCountIsClampedAndNeverBrokenByTheData) {
  struct Case {
    float itemCost, maxAmount, amount;
    int count;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  // The count is the amount divided by the item cost, rounded down and held between 1 and the
  // maximum: 7 / 2 = 3.5 gives 3, and 500 / 2 stops at 5. A zero, negative or NaN cost and an
  // infinite amount fall back to 1, while a NaN maximum sets no upper limit.
  const Case cases[] = {
      {2.f, 5.f, 7.f, 3},    {2.f, 5.f, 1.f, 1}, {2.f, 5.f, 500.f, 5}, {0.f, 5.f, 7.f, 1},
      {-1.f, 5.f, 7.f, 1},   {nan, 5.f, 7.f, 1}, {2.f, 0.5f, 7.f, 1},  {2.f, nan, 7.f, 3},
      {1e-30f, 5.f, 7.f, 5}, {2.f, inf, 7.f, 3}, {2.f, 5.f, inf, 1},   {2.f, 5.f, -40.f, 1},
  };
  for (const Case& c : cases) {
    EarnMessageAnimData::ParticlesData data;
    data.ItemCost = c.itemCost;
    data.MaxAmount = c.maxAmount;
    EXPECT_EQ(data.BurstCount(c.amount), c.count) << c.itemCost << " " << c.maxAmount << " " << c.amount;
  }
}

TEST(CollectableContainer, ShowsThePlainAmountOrItsFormatWithShortenedBigNumbers) {
  struct Case {
    bool useFormat, hideBig;
    int value;
    const char* shown;
  };
  // Shortening needs both a large value and the format: 12345 becomes 12.35k in the first row,
  // 9999 stays whole, and the last row shows 12345 although hiding is on.
  const Case cases[] = {{true, true, 12345, "12.35k coins"},
                        {true, true, 9999, "9999 coins"},
                        {true, false, 12345, "12345 coins"},
                        {false, true, 12345, "12345"}};
  for (const Case& c : cases) {
    Testing::SdkTestWorld world;
    CollectableContainer* counter = nullptr;
    Engine::Text* text = nullptr;
    world.Load([&](Engine::Scene& i_Scene) {
      Engine::GameObject* root = i_Scene.CreateGameObject("Counter");
      text = i_Scene.CreateGameObject("Collectable Text", root)->AddComponent<Engine::Text>();
      text->SetText("{0} coins");
      i_Scene.CreateGameObject("Collectable Move Target", root)->AddComponent<Engine::RectTransform>();
      counter = root->AddComponent<CollectableContainer>();
      counter->m_IsUseTextFormat = c.useFormat;
      counter->m_IsHideBigNumbers = c.hideBig;
    });
    counter->SetCollectableValue(c.value, false);
    counter->SetCollectableValue(c.value, false);  // the format was captured once, not from the result
    EXPECT_EQ(text->GetText(), c.shown);
    EXPECT_NE(counter->MoveTarget(), nullptr);
  }
}

}  // namespace
}  // namespace BrindleSDKSlim
