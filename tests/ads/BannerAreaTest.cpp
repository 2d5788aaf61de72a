/*
 * Checks the banner's height in pixels and how SafeArea panels fit themselves around screen insets
 * and a visible banner. The panel tests set a simulated screen before building a panel, because
 * the panel reads it when it wakes. The banner is only announced through the global hub, so no ad
 * has to load.
 */
#include <gtest/gtest.h>

#include "engine/Input/Screen.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/RectTransform.h"
#include "sdk/Ads/Banner/BannerSize.h"
#include "sdk/Ads/Banner/SafeArea.h"
#include "tests/ads/AdsScene.h"

namespace BrindleSDKSlim {
namespace {

using Testing::AdsScene;

struct BannerCase {
  int height;
  float dpi;
  int pixels;
};

TEST(BannerSizeTest, StandardHeightFollowsTheScreenAndRoundsTiesToEven) {
  // At 440 dpi the density is 440 / 160 = 2.75, and 90 units make 247.5, a tie that goes to the
  // even 248. At 320 dpi it is 2: 1280 px expects 50 units, the lower 800 px screen only 32. With
  // dpi 0 the result matches a density of 1.
  const BannerCase cases[] = {{2340, 440.f, 248}, {1280, 320.f, 100}, {800, 320.f, 64}, {960, 0.f, 90}};
  for (const BannerCase& c : cases)
    EXPECT_EQ(BannerSize::StandardBannerPixels(c.height, c.dpi), c.pixels) << c.height << " px at " << c.dpi;
}

class SafeAreaTest : public ::testing::Test {
 protected:
  // Builds a panel under its own canvas of scale 2, so offsets in canvas units are half the
  // pixels. The panel stays inactive until its fields are set; otherwise it would wake with the
  // defaults.
  SafeArea& AddPanel(bool i_BannerOffset, eSafeAreaType i_Type = eSafeAreaType::TopAndBottom) {
    Engine::Scene& s = scene.World().Scene();
    Engine::GameObject* canvas = s.CreateGameObject("Canvas");
    canvas->AddComponent<Engine::RectTransform>();
    canvas->AddComponent<Engine::Canvas>()->SetScaleFactor(2.f);
    Engine::GameObject* panel = s.CreateGameObject("Panel", canvas);
    panel->SetActive(false);  // set up before its wake
    panel->AddComponent<Engine::RectTransform>();
    auto* area = panel->AddComponent<SafeArea>();
    area->m_IsBannerOffset = i_BannerOffset;
    area->m_SafeAreaType = i_Type;
    panel->SetActive(true);
    return *area;
  }
  static float Bottom(const SafeArea& i_Area) { return i_Area.Panel->OffsetMin().y; }

  AdsScene scene;
};

TEST_F(SafeAreaTest, OnlyAPanelWithTheOffsetRisesOverAVisibleBannerAndComesBackWhenItGoes) {
  Engine::Screen::Set(720, 1280, 320.f);
  SafeArea& lifted = AddPanel(true);
  SafeArea& still = AddPanel(false);
  AdsManagerBase::BannerEventsGlobal.OnShown();
  EXPECT_FLOAT_EQ(Bottom(lifted), 50.f);  // 50 units at density 2 is 100 px, over a canvas scale of 2
  EXPECT_FLOAT_EQ(Bottom(still), 0.f);
  AdsManagerBase::BannerEventsGlobal.OnHidden();
  EXPECT_FLOAT_EQ(Bottom(lifted), 0.f);
}

TEST_F(SafeAreaTest, PortraitOnlyTopKeepsTheNotchAndLandscapeKeepsOnlyTheSideInsets) {
  // The safe area ends at 100 + 1800 = 1900 of 2000 px, hence the top anchor 0.95. OnlyTop ignores
  // the 100 px below, so the bottom anchor is 0 and not 0.05.
  Engine::Screen::Set(1000, 2000, 0.f, Engine::Rect(0.f, 100.f, 1000.f, 1800.f));
  SafeArea& top = AddPanel(false, eSafeAreaType::OnlyTop);
  EXPECT_FLOAT_EQ(top.Panel->AnchorMin().y, 0.f);
  EXPECT_FLOAT_EQ(top.Panel->AnchorMax().y, 0.95f);

  // The sides give 100 / 2000 = 0.05 and 1900 / 2000 = 0.95. The 50 px insets above and below are
  // dropped in landscape, although the type is TopAndBottom.
  Engine::Screen::Set(2000, 1000, 0.f, Engine::Rect(100.f, 50.f, 1800.f, 900.f));
  SafeArea& wide = AddPanel(false);
  EXPECT_FLOAT_EQ(wide.Panel->AnchorMin().x, 0.05f);
  EXPECT_FLOAT_EQ(wide.Panel->AnchorMax().x, 0.95f);
  EXPECT_FLOAT_EQ(wide.Panel->AnchorMin().y, 0.f);
  EXPECT_FLOAT_EQ(wide.Panel->AnchorMax().y, 1.f);
}

}  // namespace
}  // namespace BrindleSDKSlim
