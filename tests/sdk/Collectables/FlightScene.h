/*
 * Builds the smallest scene in which a token can fly from a panel to a counter, and gives tests
 * short ways to steer and read it. The constructor fills a configuration and installs it, then
 * loads a world with the managers, the pools, the HUD and the reward panel, adding parents and
 * children before the components that use them. Tests then change the settings in place, send
 * through the panel's sender and move time with RunSeconds. Results are read back from the
 * storage, the pool and the platform's haptics record.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/Platform/PlatformServices.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"
#include "sdk/Collectables/CoinContainer.h"
#include "sdk/Collectables/CoinSender.h"
#include "sdk/Collectables/CollectableManager.h"
#include "sdk/Collectables/EarnCoinUI.h"
#include "sdk/Collectables/CollectableUI.h"
#include "sdk/Collectables/CollectableUpdater.h"
#include "sdk/Collectables/CollectableSender.h"
#include "sdk/Config/GameConfigBase.h"
#include "sdk/Menus/HUD/HUDManagerBase.h"
#include "sdk/Pools/PoolManagerBase.h"
#include "sdk/Storage/StorageManagerBase.h"
#include "tests/sdk/SdkScene.h"
#include "tests/sdk/SdkTestWorld.h"

namespace BrindleSDKSlim::Testing {

// The pieces a coin flight needs: the SDK managers, a token pool, a HUD with a coin counter found
// by the collectable manager, and a reward panel with its sender on a screen canvas. Tokens fly on
// the world's manual clock.
class FlightScene {
 public:
  struct Options {
    bool counter = true;      // the HUD has a coin counter
    int pooledTokens = 4;     // tokens made at wake (the pool grows beyond)
    // When false the pool has nothing to copy, so it cannot grow. The older coin token has its
    // template in either case.
    bool tokenTemplate = true;
    bool coins = false;  // money as plain coins: the older counter, coin tokens and a CoinSender
    // Runs after the managers, the HUD and the panel's icon and text exist, but before the panel's
    // CollectableSender is added.
    std::function<void(Engine::Scene&, Engine::GameObject& i_Panel)> extra;  // more on the panel
  };

  FlightScene() : FlightScene(Options{}) {}
  explicit FlightScene(Options i_Options) {
    // The configuration is filled and installed before the world loads, because the managers may
    // read it as they wake.
    Configure(m_Config);
    // Must follow Configure, which sets the same switch to true.
    m_Config.HUD.IsUseCollectables = !i_Options.coins;
    // Installed by address: later changes made through Config() reach the running code, and the
    // object must outlive its use.
    GameConfigBase::OnAssetInstalled(&m_Config);
    m_World.Load([&](Engine::Scene& i_Scene) {
      BuildSdkManagers(i_Scene);
      Engine::GameObject* managers = &i_Scene.FindObjectOfType<ManagersBase>(true)->GetGameObject();
      m_Counter = BuildFlightPieces(i_Scene, *managers, i_Options);
      // A canvas of its own outside the managers, so a flight crosses from one canvas to another,
      // as from a menu to the HUD.
      Engine::GameObject* screen = MakeCanvas(i_Scene, "Screen", nullptr);
      m_Panel = MakeRect(i_Scene, "Reward Panel", screen, {270.f, 300.f}, {200.f, 80.f});
      MakeRect(i_Scene, "Collectable Icon", m_Panel, {-60.f, 0.f}, {50.f, 50.f});
      m_SenderText =
          MakeRect(i_Scene, "Collectable Text", m_Panel, {20.f, 0.f}, {100.f, 50.f})->AddComponent<Engine::Text>();
      if (i_Options.coins) {
        MakeRect(i_Scene, "Coin Icon", m_Panel, {-60.f, 0.f}, {50.f, 50.f});
        m_CoinText = MakeRect(i_Scene, "Coin Text", m_Panel, {20.f, -40.f}, {100.f, 50.f})->AddComponent<Engine::Text>();
        // Added once its icon and text are in place, as is the collectable sender below.
        m_CoinSender = m_Panel->AddComponent<CoinSender>();
      }
      if (i_Options.extra) i_Options.extra(i_Scene, *m_Panel);
      m_Sender = m_Panel->AddComponent<CollectableSender>();
    });
  }
  // The body runs before the members are destroyed, so no later test can reach this configuration
  // through the installed pointer.
  ~FlightScene() { GameConfigBase::OnAssetInstalled(nullptr); }

  // Money as the collectable Coin, short flights, no decorative bursts, haptics without cooldown.
  static void Configure(GameConfigBase& io_Config) {
    io_Config.HUD.IsUseCollectables = true;
    // Starting from zero, Coins() equals what the test has paid in.
    io_Config.HUD.CollectableData[eCollectableType::Coin].InitialValue = 0;
    io_Config.HUD.AnimationData.Haptics.HapticsCooldown = 0.f;
    io_Config.HUD.EarnObject.HapticsCooldown = 0.f;
    QuickLinear(io_Config.HUD.EarnObject.EarnObjectUIAnimData[eCoinSenderType::Default].LinearMode);
    // The counter's decorative burst would take tokens from the same pool.
    io_Config.HUD.AnimationData.ReceiveAnim[eCollectableReceiveAnimType::Default].ShowMode =
        ReceiveAnimData::eShowMode::None;
    Quick(io_Config.HUD.AnimationData.SendAnim[eCollectableSendAnimType::Default]);
  }
  // The token pool, the HUD with its coin counter (returned) and the collectable manager.
  static CollectableUpdater* BuildFlightPieces(Engine::Scene& i_Scene, Engine::GameObject& i_Managers,
                                               const Options& i_Options) {
    // Left out on request, which leaves the pool with a name it cannot build from.
    if (i_Options.tokenTemplate) i_Scene.RegisterTemplate("Flight Token", &MakeToken);
    auto* pools = i_Scene.CreateGameObject("PoolManager", &i_Managers)->AddComponent<PoolManagerBase>();
    // The name must match the registered template. Both token kinds are given the same starting
    // number.
    pools->PoolItemsDefinition[ePoolType::CollectableUI] = {false, "Flight Token", {}, i_Options.pooledTokens};
    pools->PoolItemsDefinition[ePoolType::CoinUI] = {false, "Coin Token", {}, i_Options.pooledTokens};
    // Registering this after the definition is fine, since tokens are first made when the pool
    // wakes and not when it is described.
    i_Scene.RegisterTemplate("Coin Token", &MakeCoinToken);
    // The HUD comes before the collectable manager, which looks for the counter in it. The result
    // is null when the options ask for no counter.
    CollectableUpdater* counter = BuildHud(i_Scene, i_Managers, i_Options.counter);
    i_Scene.CreateGameObject("CollectableManager", &i_Managers)->AddComponent<CollectableManager>();
    return counter;
  }
  static Engine::GameObject* MakeCanvas(Engine::Scene& i_Scene, const std::string& i_Name, Engine::GameObject* i_Parent) {
    Engine::GameObject* object = i_Scene.CreateGameObject(i_Name, i_Parent);
    object->AddComponent<Engine::RectTransform>();
    object->AddComponent<Engine::Canvas>();
    return object;
  }
  // Short flights with no pause between tokens.
  static void QuickLinear(LinearFlightData& io_Data) {
    // The tests lean on these times: one looks at a token after exactly 0.1 s, the end of the
    // first leg, and others count on no landing within 0.25 s.
    io_Data.InitialSizeDeltaDuration = 0.1f;
    io_Data.FinalSizeDeltaDuration = 0.05f;
    io_Data.FinalAnimData.Duration = 0.2f;
  }
  // Shortens both flight modes, so a test can switch AnimMode without setting times again.
  static void Quick(SendAnimData& io_Data) {
    QuickLinear(io_Data.LinearAnimMode);
    io_Data.BurstAnimMode.BurstDuration = 0.1f;
    io_Data.BurstAnimMode.WaitSizeDeltaDuration = 0.05f;
    io_Data.BurstAnimMode.FinalAnimData.Duration = 0.2f;
  }

  SdkTestWorld& World() { return m_World; }
  GameConfigBase& Config() { return m_Config; }
  // Refers to the installed configuration itself, so set values before the Send they are meant
  // for.
  SendAnimData& SendSettings() { return m_Config.HUD.AnimationData.SendAnim[eCollectableSendAnimType::Default]; }
  CollectableSender& Sender() { return *m_Sender; }
  // This and CoinText() may be used only when the scene was built with coins set; the pointers are
  // null otherwise.
  BrindleSDKSlim::CoinSender& OldCoinSender() { return *m_CoinSender; }
  Engine::Text& CoinText() { return *m_CoinText; }
  // Plain coins, kept apart from the collectable that Coins() reads. Pick the one that matches the
  // scene's mode.
  int Money() { return StorageManagerBase::Instance().CoinsAmount(); }
  Engine::Text& SenderText() { return *m_SenderText; }
  Engine::GameObject& Panel() { return *m_Panel; }
  // Null when the scene was built without a counter.
  CollectableUpdater* Counter() { return m_Counter; }
  int Coins() { return StorageManagerBase::Instance().GetCollectable(eCollectableType::Coin); }
  // Counts what is out of the pool, so a counter's decorative icons are included, not only tokens
  // on their way to pay.
  int TokensInFlight() { return static_cast<int>(PoolManagerBase::Instance().ActiveObjects[ePoolType::CollectableUI].size()); }
  // Turns seconds into whole frames at 60 a second. The added 0.5 rounds to the nearest, so 0.25 s
  // gives 15 frames and a product just under a whole number does not lose one.
  void RunSeconds(double i_Seconds) { m_World.RunFrames(static_cast<int>(i_Seconds * 60.0 + 0.5)); }
  // Only the kinds, in the order played, so that a test can compare them with a plain list of
  // names.
  std::vector<std::string> PlayedHaptics() {
    std::vector<std::string> kinds;
    for (const auto& haptic : Engine::PlatformServices::Current()->PlayedHaptics()) kinds.push_back(haptic.kind);
    return kinds;
  }

  // The position is relative to the parent's anchor and not to the screen, so nested pieces move
  // along with their panel.
  static Engine::GameObject* MakeRect(Engine::Scene& i_Scene, const std::string& i_Name, Engine::GameObject* i_Parent,
                                      Engine::Vector2 i_Position, Engine::Vector2 i_Size) {
    Engine::GameObject* object = i_Scene.CreateGameObject(i_Name, i_Parent);
    auto* rect = object->AddComponent<Engine::RectTransform>();
    rect->SetAnchoredPosition(i_Position);
    rect->SetSizeDelta(i_Size);
    return object;
  }

 private:
  // Has the form the scene expects of a template: it is given the scene and a parent and returns a
  // complete new object. The image is added before the component that flies it.
  static Engine::GameObject* MakeToken(Engine::Scene& i_Scene, Engine::GameObject* i_Parent) {
    Engine::GameObject* token = MakeRect(i_Scene, "Flight Token", i_Parent, {0.f, 0.f}, {30.f, 30.f});
    token->AddComponent<Engine::Image>();
    token->AddComponent<CollectableUI>();
    return token;
  }
  static Engine::GameObject* MakeCoinToken(Engine::Scene& i_Scene, Engine::GameObject* i_Parent) {
    Engine::GameObject* token = MakeRect(i_Scene, "Coin Token", i_Parent, {0.f, 0.f}, {30.f, 30.f});
    token->AddComponent<Engine::Image>();
    token->AddComponent<EarnCoinUI>();
    return token;
  }
  // The HUD carries both counters: the collectable one and the older coin one (its m_CoinUpdater).
  static CollectableUpdater* BuildHud(Engine::Scene& i_Scene, Engine::GameObject& i_Managers, bool i_Counter) {
    Engine::GameObject* hud = MakeCanvas(i_Scene, "HUD", &i_Managers);
    // Built whatever the options say, because the HUD manager is given this counter below.
    Engine::GameObject* coins = MakeRect(i_Scene, "Old Coin Counter", hud, {80.f, 820.f}, {160.f, 50.f});
    MakeRect(i_Scene, "CoinMoveTarget", coins, {0.f, 0.f}, {40.f, 40.f});
    CoinContainer* coinCounter = coins->AddComponent<CoinContainer>();
    CollectableUpdater* updater = nullptr;
    if (i_Counter) {
      // Placed 80 above the older counter, so a token that went to the wrong one would miss by far
      // more than the tests allow.
      Engine::GameObject* counter = MakeRect(i_Scene, "Coin Counter", hud, {80.f, 900.f}, {160.f, 50.f});
      MakeRect(i_Scene, "Collectable Move Target", counter, {0.f, 0.f}, {40.f, 40.f});
      MakeRect(i_Scene, "Collectable Text", counter, {20.f, 0.f}, {100.f, 40.f})->AddComponent<Engine::Text>();
      updater = counter->AddComponent<CollectableUpdater>();
    }
    hud->AddComponent<HUDManagerBase>()->m_CoinUpdater = coinCounter;
    return updater;
  }

  // Declared before the world, so it is made first and destroyed last: objects in the world can
  // still read it while they are torn down.
  GameConfigBase m_Config;
  SdkTestWorld m_World;
  // The scene owns the objects behind these pointers, so they are valid only as long as the world
  // is loaded.
  Engine::GameObject* m_Panel = nullptr;
  CollectableSender* m_Sender = nullptr;
  CoinSender* m_CoinSender = nullptr;
  Engine::Text* m_CoinText = nullptr;
  Engine::Text* m_SenderText = nullptr;
  CollectableUpdater* m_Counter = nullptr;
};

}  // namespace BrindleSDKSlim::Testing
