#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "sdk/Ads/AdsManagerBase.h"
#include "sdk/Ads/Config/AdsMediation.h"
#include "sdk/Ads/Config/AdsMediationEditor.h"
#include "sdk/Ads/MAX/MAXMediation.h"
#include "sdk/Ads/StandIn/StandInMediationClient.h"
#include "sdk/Ads/StandIn/StandInMediationClock.h"
#include "sdk/Foundation/MainThreadDispatcher.h"
#include "sdk/GameFlow/GameManagerBase.h"
#include "tests/sdk/SdkScene.h"
#include "tests/sdk/SdkTestWorld.h"

namespace BrindleSDKSlim::Testing {

struct AdsSceneOptions {
  StandInMediationSettings client = FastClient();
  // Shipped values of the remote configuration (its defaults), set before anything wakes.
  std::function<void(FirebaseRemoteConfigBase&)> remote;
  std::function<void(Engine::Scene&)> extra;  // more scene objects (screens)
  bool developmentBuild = false;
  bool preview = false;

  // Ready after 0.5 s, loads in 0.5 s, ads of 3 s watched to the end, rewards before the close.
  static StandInMediationSettings FastClient() {
    StandInMediationSettings settings;
    settings.InitDelay = 0.5f;
    for (StandInFormatSettings* format : {&settings.Banner, &settings.Interstitial, &settings.Rewarded}) {
      format->LoadDelay = 0.5f;
      format->Duration = 3.f;
    }
    return settings;
  }
};

// The SDK managers with the ads manager, its MAX adapter and units, and the stand-in client on
// the world's manual clock. The adapter's units start 5, 10 and 14 s after the mediation is ready.
class AdsScene {
 public:
  explicit AdsScene(AdsSceneOptions i_Options = {})
      : m_World(SdkWorldOptions{{}, i_Options.developmentBuild}) {
    auto editor = std::make_unique<AdsMediationEditor>();
    editor->MAXSDKKey = "test-sdk-key";
    editor->MAXBannerAdUnitIdAndroid = "banner-unit";
    editor->MAXInterstitialAdUnitIdAndroid = "interstitial-unit";
    editor->MAXRewardVideoAdUnitIdAndroid = "rewarded-unit";
    AdsMediationEditor::SetInstance(std::move(editor));
    AdsMediation::SetInstance(std::make_unique<AdsMediation>());
    m_Client = std::make_shared<StandInMediationClient>(i_Options.client);
    m_World.Load([&](Engine::Scene& i_Scene) {
      BuildSdkManagers(i_Scene);
      Engine::GameObject* managers = &i_Scene.FindObjectOfType<ManagersBase>(true)->GetGameObject();
      auto* remote = i_Scene.FindObjectOfType<RemoteSettingsManager>();
      if (i_Options.remote) i_Options.remote(remote->FirebaseRemoteConfig);
      Engine::GameObject* adsObject = i_Scene.CreateGameObject("AdsManager", managers);
      m_Ads = adsObject->AddComponent<AdsManagerBase>();
      m_Ads->RemoteConfigTimeoutSeconds = 1;
      m_Ads->ShowInterstitialPreview = i_Options.preview;
      Engine::GameObject* mediation = i_Scene.CreateGameObject("MAXMediation", adsObject);
      m_Adapter = mediation->AddComponent<MAXMediation>();
      i_Scene.CreateGameObject("MAXBanner", mediation)->AddComponent<MAXBanner>();
      i_Scene.CreateGameObject("MAXInterstitial", mediation)->AddComponent<MAXInterstitial>();
      i_Scene.CreateGameObject("MAXRewardVideo", mediation)->AddComponent<MAXRewardVideo>();
      m_Adapter->SetClient(m_Client);
      i_Scene.CreateGameObject("StandInClock", managers)->AddComponent<StandInMediationClock>()->SetClient(m_Client);
      if (i_Options.extra) i_Options.extra(i_Scene);
    });
  }
  ~AdsScene() { MainThreadDispatcher::Drain(); }

  SdkTestWorld& World() { return m_World; }
  AdsManagerBase& Ads() { return *m_Ads; }
  MAXMediation& Adapter() { return *m_Adapter; }
  StandInMediationClient& Client() { return *m_Client; }
  const std::shared_ptr<StandInMediationClient>& ClientPointer() const { return m_Client; }
  FirebaseRemoteConfigBase& Remote() { return RemoteSettingsManager::Instance().FirebaseRemoteConfig; }

  void RunSeconds(double i_Seconds) { m_World.RunFrames(static_cast<int>(i_Seconds * 60.0 + 0.5)); }
  // Until the mediation is ready and every unit has started (the rewarded one 14 s after ready).
  void RunUntilUnitsStarted() { RunSeconds(17.0); }

  // The call log's lines that contain every one of the parts.
  std::vector<std::string> LogLines(std::initializer_list<std::string> i_Parts) const {
    std::vector<std::string> found;
    for (const std::string& line : m_Client->CallLog().Lines())
      if (std::all_of(i_Parts.begin(), i_Parts.end(),
                      [&](const std::string& i_Part) { return line.find(i_Part) != std::string::npos; }))
        found.push_back(line);
    return found;
  }
  std::size_t Count(std::initializer_list<std::string> i_Parts) const { return LogLines(i_Parts).size(); }

  // A level end and the next level's load, through the game-loop events the game raises.
  void CompleteLevelAndLoadNext() {
    StorageManagerBase& storage = StorageManagerBase::Instance();
    storage.SetGameWonSessionAttempts(storage.GameWonSessionAttempts() + 1);
    GameManagerBase::OnLevelCompletedEvent.Raise(m_Level);
    storage.SetCurrentLevel(storage.CurrentLevel() + 1);
    GameManagerBase::OnLevelLoadedEvent.Raise(m_Level);
  }
  void FailLevelAndReload() {
    StorageManagerBase& storage = StorageManagerBase::Instance();
    GameManagerBase::OnLevelFailedEvent.Raise(m_Level);
    storage.SetGameOverSessionAttempts(storage.GameOverSessionAttempts() + 1);
    GameManagerBase::OnLevelLoadedEvent.Raise(m_Level);
  }

 private:
  SdkTestWorld m_World;
  std::shared_ptr<StandInMediationClient> m_Client;
  AdsManagerBase* m_Ads = nullptr;
  MAXMediation* m_Adapter = nullptr;
  LevelData m_Level;
};

}  // namespace BrindleSDKSlim::Testing
