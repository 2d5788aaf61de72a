/*
 * Taps rewarded-video buttons and claim widgets in a full ads scene and checks what their screens
 * hear, when a button can be pressed and how many coins are paid. RewardedScene installs a config,
 * builds the AdsScene with a widget in it and keeps pointers to the parts. A tap needs an
 * available video, so RunUntilAvailable comes first; the result arrives with the tap, the success
 * or failure action later at the close. In claim widgets the needle's angle picks the multiplier
 * that a paid video uses.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Core/GameObject.h"
#include "engine/Platform/PlatformServices.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"
#include "sdk/Ads/RV/Button_ClaimMoney_RV_1.h"
#include "sdk/Ads/RV/Button_ClaimMoney_RV_2.h"
#include "sdk/Ads/RV/ExtendedButton_RV.h"
#include "sdk/Ads/View/ClaimMoneyTemplate.h"
#include "sdk/Collectables/CollectableSender.h"
#include "sdk/Menus/Tweens/Rotator.h"
#include "sdk/Menus/Tweens/Scaler.h"
#include "tests/ads/AdsScene.h"
#include "tests/sdk/Collectables/FlightScene.h"

namespace BrindleSDKSlim {
namespace {

using Testing::AdsScene;
using Testing::AdsSceneOptions;
using Testing::FlightScene;
using RewardedOutcome = StandInFormatSettings::eOutcome;

// Sends the three events of a click in their usual order straight to the button, without a
// raycast.
void TapRewardedButton(ExtendedButton& i_Button) {
  Engine::PointerEventData data;
  i_Button.OnPointerDown(data);
  i_Button.OnPointerUp(data);
  i_Button.OnPointerClick(data);
}

// The ads scene with coin flights, and on a screen either a bare rewarded-video button or a claim
// widget of the given variant around one.
class RewardedScene {
 public:
  enum class eWidget { None, Claim1, Claim2 };
  struct Options {
    eWidget widget = eWidget::None;
    bool swinging = true;  // the needle has its rotator
    std::function<void(StandInFormatSettings&)> rewarded;
  };

  explicit RewardedScene(Options i_Options) {
    FlightScene::Configure(m_Config);
    // Installed before the AdsScene is built, so that what is created in there already finds this
    // config.
    GameConfigBase::OnAssetInstalled(&m_Config);
    AdsSceneOptions ads;
    if (i_Options.rewarded) i_Options.rewarded(ads.client.Rewarded);
    // Fills in the pointers of this object, so this must stay at its address; the options are
    // captured by value. The managers must exist when it runs, as the lookup below is
    // dereferenced.
    ads.extra = [this, i_Options](Engine::Scene& i_Scene) {
      Engine::GameObject* managers = &i_Scene.FindObjectOfType<ManagersBase>(true)->GetGameObject();
      FlightScene::BuildFlightPieces(i_Scene, *managers, {});
      Engine::GameObject* screen = FlightScene::MakeCanvas(i_Scene, "Screen", nullptr);
      Build(i_Scene, *screen, i_Options);
    };
    m_Ads = std::make_unique<AdsScene>(ads);
  }
  // The scene goes first, while the config is still installed. The global pointer is then cleared
  // because m_Config dies with this object.
  ~RewardedScene() {
    m_Ads.reset();
    GameConfigBase::OnAssetInstalled(nullptr);
  }

  AdsScene& Ads() { return *m_Ads; }
  ExtendedButton_RV& Button() { return *m_Button; }
  Button_ClaimMoney_RV_Base& Claim() { return *m_Claim; }
  Engine::Transform& Needle() { return m_Needle->GetTransform(); }
  Engine::GameObject& Widget() { return *m_WidgetObject; }
  std::string ShownAmount() { return m_AmountText->GetText(); }
  int Coins() { return StorageManagerBase::Instance().GetCollectable(eCollectableType::Coin); }
  // Until the rewarded unit has loaded and the manager has reported it available.
  void RunUntilAvailable() { m_Ads->RunSeconds(20.0); }
  // Converts to the radians glm expects and turns about z. The angle holds just in scenes built
  // without swinging, where no rotator moves the needle on.
  void PointNeedle(float i_Degrees) {
    Needle().SetLocalRotation(glm::angleAxis(glm::radians(i_Degrees), Engine::Vector3(0.f, 0.f, 1.f)));
  }

 private:
  void Build(Engine::Scene& i_Scene, Engine::GameObject& i_Screen, const Options& i_Options) {
    // A swinging Claim1 comes from the template; the other combinations are put together by hand
    // below. Claim1 without swinging therefore has a needle that stays where PointNeedle puts it.
    if (i_Options.widget == eWidget::Claim1 && i_Options.swinging) {
      BuildFromTemplate(i_Scene, i_Screen);
      return;
    }
    m_WidgetObject = FlightScene::MakeRect(i_Scene, "Claim RV Button", &i_Screen, {270.f, 400.f}, {300.f, 200.f});
    Engine::GameObject* buttonObject =
        FlightScene::MakeRect(i_Scene, "RV Button", m_WidgetObject, {0.f, -60.f}, {200.f, 70.f});
    buttonObject->AddComponent<Engine::Image>();
    m_Button = buttonObject->AddComponent<ExtendedButton_RV>();
    // Leaves m_Claim, m_Needle and m_AmountText null, so Claim(), Needle() and ShownAmount() must
    // not be called for a bare button.
    if (i_Options.widget == eWidget::None) return;
    FlightScene::MakeRect(i_Scene, "Collectable Icon", buttonObject, {-60.f, 0.f}, {40.f, 40.f});
    m_AmountText = FlightScene::MakeRect(i_Scene, "Collectable Text", buttonObject, {20.f, 0.f}, {100.f, 40.f})
                       ->AddComponent<Engine::Text>();
    m_Needle = FlightScene::MakeRect(i_Scene, "Reward Arrow", m_WidgetObject, {0.f, 20.f}, {10.f, 120.f});
    m_Needle->GetTransform().SetLocalRotation(glm::angleAxis(glm::radians(60.f), Engine::Vector3(0.f, 0.f, 1.f)));
    if (i_Options.swinging) {
      auto* rotator = m_Needle->AddComponent<Rotator>();
      rotator->FinalLocalRotation = Engine::Vector3(0.f, 0.f, -120.f);
      rotator->LoopCount = -1;
      rotator->LoopType = Engine::eLoopType::Yoyo;
    }
    FlightScene::MakeRect(i_Scene, "Coin Group Reward", m_WidgetObject, {0.f, 0.f}, {100.f, 40.f})
        ->AddComponent<Scaler>()
        ->FinalScale = Engine::Vector3(1.2f);
    m_WidgetObject->AddComponent<CollectableSender>();
    if (i_Options.widget == eWidget::Claim1)
      m_Claim = m_WidgetObject->AddComponent<Button_ClaimMoney_RV_1>();
    else
      m_Claim = m_WidgetObject->AddComponent<Button_ClaimMoney_RV_2>();
  }

  // The widget the level-completed screen uses, as its template builds it.
  void BuildFromTemplate(Engine::Scene& i_Scene, Engine::GameObject& i_Screen) {
    m_Claim = &ClaimMoneyTemplate::Build(i_Scene, i_Screen, {});
    m_WidgetObject = &m_Claim->GetGameObject();
    m_Button = m_WidgetObject->GetComponentInChildren<ExtendedButton_RV>(true);
    // These lookups go by the names the template gives its parts, and they differ from the
    // hand-built widget: the amount is in Coin Text here, in Collectable Text there.
    m_Needle = m_WidgetObject->FindDescendant("Reward Arrow");
    m_AmountText = m_WidgetObject->FindDescendant("Coin Text")->GetComponent<Engine::Text>();
  }

  GameConfigBase m_Config;
  std::unique_ptr<AdsScene> m_Ads;
  Engine::GameObject* m_WidgetObject = nullptr;
  Engine::GameObject* m_Needle = nullptr;
  Engine::Text* m_AmountText = nullptr;
  ExtendedButton_RV* m_Button = nullptr;
  Button_ClaimMoney_RV_Base* m_Claim = nullptr;
};

// What the screen that set a button up has heard.
struct RewardedHeard {
  std::vector<eRewardVideoCallResult> results;
  int successes = 0;
  int failures = 0;

  // The callbacks capture this, so the object has to stay where it is for as long as the button
  // can call them.
  void SetUp(ExtendedButton_RV& i_Button, const std::string& i_Placement = "LevelFailedRevive_ReviveRV") {
    i_Button.Setup([this](eRewardVideoCallResult i_Result) { results.push_back(i_Result); }, [this] { ++successes; },
                   [this] { ++failures; }, i_Placement);
  }
};

TEST(RewardedVideoButton, IsEnabledOnlyWhileAVideoIsAvailableAndTheInternetReachable) {
  RewardedScene scene({});
  RewardedHeard heard;
  heard.SetUp(scene.Button());
  EXPECT_FALSE(scene.Button().Interactable());  // nothing loaded yet
  scene.RunUntilAvailable();
  EXPECT_TRUE(scene.Button().Interactable());
  Engine::PlatformServices& platform = *Engine::PlatformServices::Current();
  // No frame runs before the check, so going offline has to disable the button at once; coming
  // back online is given one frame.
  platform.SetInternetReachable(false);
  EXPECT_FALSE(scene.Button().Interactable());
  platform.SetInternetReachable(true);
  scene.Ads().World().RunFrames(1);
  EXPECT_TRUE(scene.Button().Interactable());  // the video was loaded all along
  // A screen blocking its buttons: no video brings it back until the screen unblocks it.
  scene.Button().SetInteractable(false);
  // A loaded video must not lift the block: availability and the screen's own switch are separate
  // conditions, and the button needs both.
  scene.Ads().RunSeconds(3.0);
  EXPECT_FALSE(scene.Button().Interactable());
  platform.SetInternetReachable(false);
  scene.Button().SetInteractable(true);
  EXPECT_FALSE(scene.Button().Interactable());  // unblocked, but offline
  platform.SetInternetReachable(true);
  scene.Ads().World().RunFrames(1);
  EXPECT_TRUE(scene.Button().Interactable());
  EXPECT_TRUE(heard.results.empty());
}

TEST(RewardedVideoButton, EachPressRunsExactlyOneOfTheScreensCloseActions) {
  struct Case {
    const char* name;
    std::function<void(StandInFormatSettings&)> rewarded;
    int successes, failures;
  };
  // The counts are for one press. A display failure and a reward after the close both end in the
  // failure action, so the screen still gets its answer.
  const Case cases[] = {
      {"watched to the end", [](StandInFormatSettings&) {}, 1, 0},
      {"closed early", [](StandInFormatSettings& i_Rewarded) { i_Rewarded.Outcome = RewardedOutcome::CloseEarly; }, 0, 1},
      {"failed to display", [](StandInFormatSettings& i_Rewarded) { i_Rewarded.DisplayFailCode = 7; }, 0, 1},
      {"the reward comes after the close",
       [](StandInFormatSettings& i_Rewarded) { i_Rewarded.RewardTiming = StandInFormatSettings::eRewardTiming::AfterHidden; },
       0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RewardedScene scene({RewardedScene::eWidget::None, true, c.rewarded});
    RewardedHeard heard;
    heard.SetUp(scene.Button());
    scene.RunUntilAvailable();
    ASSERT_TRUE(scene.Button().Interactable());
    TapRewardedButton(scene.Button());
    // The result comes during the tap and is Success even for the video that then fails to
    // display; which close action runs is settled afterwards.
    EXPECT_EQ(heard.results, std::vector<eRewardVideoCallResult>{eRewardVideoCallResult::Success});
    EXPECT_TRUE(scene.Button().IsShowingAd());
    EXPECT_FALSE(scene.Button().Interactable());  // no second press while it runs
    scene.Ads().RunSeconds(10.0);
    EXPECT_EQ(heard.successes, c.successes);
    EXPECT_EQ(heard.failures, c.failures);
    EXPECT_FALSE(scene.Button().IsShowingAd());
    // Paid: the button stays off. Unpaid: it follows the availability again.
    if (c.successes == 1)
      EXPECT_FALSE(scene.Button().Interactable());
    else
      EXPECT_EQ(scene.Button().Interactable(), ExtendedButton_RV::IsVideoAvailable());
    EXPECT_EQ(scene.Ads().Count({"ShowRewardedAd", "LevelFailedRevive_ReviveRV"}), 1u);
  }
}

TEST(RewardedVideoButton, AResetBeforeTheCloseLeavesTheLateCloseWithNoOneToRun) {
  RewardedScene scene({});
  RewardedHeard first;
  first.SetUp(scene.Button());
  scene.RunUntilAvailable();
  TapRewardedButton(scene.Button());
  scene.Ads().RunSeconds(1.0);
  // Drops the first callbacks while the video is still open. Its close then belongs to nobody: the
  // screen that sets the button up again did not start this video and must not be paid for it.
  scene.Button().ResetState();  // the screen closed while the video ran
  RewardedHeard second;
  second.SetUp(scene.Button());  // and opened again
  scene.Ads().RunSeconds(10.0);
  EXPECT_EQ(first.successes + first.failures, 0);
  EXPECT_EQ(second.successes + second.failures, 0);
  EXPECT_TRUE(second.results.empty());
}

TEST(RewardedVideoButton, TheConfirmationFormAnswersWithoutCallingTheAds) {
  RewardedScene scene({});
  scene.Button().OpenConfirmationScreen = true;
  RewardedHeard heard;
  heard.SetUp(scene.Button());
  scene.RunUntilAvailable();
  TapRewardedButton(scene.Button());
  EXPECT_EQ(heard.results, std::vector<eRewardVideoCallResult>{eRewardVideoCallResult::OpenedRVConfirmationScreen});
  EXPECT_EQ(scene.Ads().Count({"ShowRewardedAd"}), 0u);
}

TEST(ClaimMoneyWidget, TheNeedlesAngleSelectsTheDialsMultiplier) {
  // Claim1 at -40 picks 4, and 70 lies off the dial, so 4 stays. Then 340 becomes -20, where the
  // sectors for 3 and 4 meet, and 3 wins. For Claim2, -80 is off the dial and keeps the 2 picked
  // at 30.
  struct Case {
    RewardedScene::eWidget widget;
    float degrees;
    int multiplier;
  };
  using W = RewardedScene::eWidget;
  // Each row follows the one before it: an angle off the dial keeps the last pick.
  const Case cases[] = {
      {W::Claim1, 30.f, 2},  {W::Claim1, 0.f, 3},  {W::Claim1, -40.f, 4}, {W::Claim1, 70.f, 4},
      {W::Claim1, 340.f, 3},  // reads -20: the bound of two sectors picks the first
      {W::Claim1, 60.f, 2},  {W::Claim1, -60.f, 4},
      {W::Claim2, 0.f, 3},   {W::Claim2, -40.f, 5}, {W::Claim2, 30.f, 2},  {W::Claim2, -80.f, 2},
  };
  std::unique_ptr<RewardedScene> scene;
  W built = W::None;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.widget) << " at " << c.degrees);
    // Rows for the same widget share a scene, because an angle off the dial needs the pick of the
    // row before.
    if (built != c.widget) {
      // Assigning alone would construct the new scene first, and the old destructor would then
      // uninstall the config the new one had just installed.
      scene.reset();
      scene = std::make_unique<RewardedScene>(RewardedScene::Options{c.widget, false, {}});
      scene->RunUntilAvailable();
      built = c.widget;
    }
    scene->PointNeedle(c.degrees);
    scene->Ads().World().RunFrames(1);
    EXPECT_EQ(scene->Claim().m_MoneyMultiplier, c.multiplier);
    // No test code has called Set here, so 90 is the amount the widget starts with; at a
    // multiplier of 4 the text reads 360.
    EXPECT_EQ(scene->ShownAmount(), std::to_string(90 * c.multiplier));
  }
}

TEST(ClaimMoneyWidget, APressStopsTheNeedleAndOnlyAPaidVideoPaysTheAmountWhereItStopped) {
  for (const bool paid : {true, false}) {
    SCOPED_TRACE(paid ? "watched" : "closed early");
    RewardedScene scene({RewardedScene::eWidget::Claim1, true, [paid](StandInFormatSettings& i_Rewarded) {
                           if (!paid) i_Rewarded.Outcome = RewardedOutcome::CloseEarly;
                         }});
    int successes = 0, failures = 0, completions = 0;
    // After the amount come the callbacks for the tap's result, success, failure and completion.
    // Completion is expected just when the video pays.
    scene.Claim().Set(
        90, [](eRewardVideoCallResult) {}, [&] { ++successes; }, [&] { ++failures; }, [&] { ++completions; });
    scene.RunUntilAvailable();
    scene.Ads().RunSeconds(0.9);  // the needle is somewhere in its swing
    TapRewardedButton(scene.Button());
    const float stoppedAt = scene.Claim().NeedleAngle();
    // Repeats the Claim1 dial: 20 degrees and up give 2, from there down to -20 gives 3, and below
    // that 4. A needle stopped at 10 degrees thus pays 3 times 90, 270 coins.
    const int multiplier = stoppedAt >= 20.f ? 2 : stoppedAt >= -20.f ? 3 : 4;
    scene.Ads().RunSeconds(1.0);
    EXPECT_FLOAT_EQ(scene.Claim().NeedleAngle(), stoppedAt);  // held while the video runs
    // Leaves time for the rest of the video, its close and the payment before the coins are
    // counted.
    scene.Ads().RunSeconds(8.0);
    EXPECT_EQ(successes, paid ? 1 : 0);
    EXPECT_EQ(failures, paid ? 0 : 1);
    EXPECT_EQ(completions, paid ? 1 : 0);
    EXPECT_EQ(scene.Coins(), paid ? 90 * multiplier : 0);
  }
}

TEST(ClaimMoneyWidget, CallbacksAccumulateUntilTheWidgetIsDisabled) {
  RewardedScene scene({RewardedScene::eWidget::Claim1, false, {}});
  std::vector<eRewardVideoCallResult> results;
  auto set = [&] { scene.Claim().Set(90, [&](eRewardVideoCallResult i_Result) { results.push_back(i_Result); }, {}, {}, {}); };
  set();
  set();
  scene.RunUntilAvailable();
  TapRewardedButton(scene.Button());
  EXPECT_EQ(results.size(), 2u);  // set twice: heard twice
  // Disabling drops both registered callbacks. The one Set that follows must then be heard once;
  // with the old ones still there the count would be 3.
  scene.Widget().SetActive(false);
  scene.Widget().SetActive(true);
  results.clear();
  set();
  // The first tap used a video, so the button needs time to become available again before the
  // second.
  scene.RunUntilAvailable();
  TapRewardedButton(scene.Button());
  EXPECT_EQ(results.size(), 1u);
}

}  // namespace
}  // namespace BrindleSDKSlim
