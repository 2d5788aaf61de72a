#include "game/Assembly/AdsTemplates.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Core/Scene.h"
#include "engine/Core/World.h"
#include "engine/Data/Assets.h"
#include "engine/Data/ConfigReader.h"
#include "engine/Data/Prefs.h"
#include "game/Assembly/AdsManager.h"
#include "sdk/Ads/MAX/MAXMediation.h"
#include "sdk/Ads/Simulated/AdsInterstitialPreview.h"
#include "sdk/Ads/StandIn/StandInMediationClient.h"
#include "sdk/Ads/StandIn/StandInMediationClock.h"
#include "sdk/Ads/View/AdsDebugTemplates.h"
#include "sdk/Ads/View/CrossPromoTemplate.h"
#include "sdk/Ads/View/AdsInterstitialPreviewTemplate.h"
#include "sdk/Ads/View/StandInAdsScreen.h"
#include "sdk/RemoteSettings/RemoteSettingsManager.h"

namespace Popfall {

namespace {

using namespace BrindleSDKSlim;

constexpr const char* k_RemoteDefaultsFile = "config/RemoteDefaults.json";
constexpr const char* k_CrossPromoFile = "config/CrossPromo.json";
constexpr const char* k_EmbeddedVideoAdFile = "video/promo_balloons.b64";
constexpr int k_RemoteConfigTimeoutSeconds = 3;

// The publisher's game that the cross-promotion window shows, with our own clip.
AdConfiguration PromotedGame() {
  AdConfiguration game;
  game.Android = true;
  game.AndroidAppID = "com.brindle.balloondrift";
  game.VideoClip = "video/promo_balloons.mp4";
  return game;
}

// Beside the preferences store; in memory only when the store is.
std::filesystem::path AdsLogFile() {
  const auto* prefs = Engine::World::Current().GetSystem<Engine::PrefsStore>();
  // An empty path is the answer both without a store and with a memory-only one. For a store at
  // data/prefs.sqlite the result is data/ads.jsonl.
  if (!prefs || prefs->FilePath().empty()) return {};
  return prefs->FilePath().parent_path() / "ads.jsonl";
}

// The three ad formats become children of the mediation object. The mediation is returned without
// a client, which the caller must set.
MAXMediation& AddMediation(Engine::Scene& i_Scene, Engine::GameObject& i_Ads) {
  Engine::GameObject* object = i_Scene.CreateGameObject("MAXMediation", &i_Ads);
  auto* mediation = object->AddComponent<MAXMediation>();
  i_Scene.CreateGameObject("MAXBanner", object)->AddComponent<MAXBanner>();
  i_Scene.CreateGameObject("MAXInterstitial", object)->AddComponent<MAXInterstitial>();
  i_Scene.CreateGameObject("MAXRewardVideo", object)->AddComponent<MAXRewardVideo>();
  return *mediation;
}

// Where the cross-promotion's video ad is downloaded from; shipped empty, so nothing is fetched
// until a publisher sets an https address.
std::string CrossPromoVideoAdUrl() {
  std::string url;
  // A missing file is a normal case, so it is tested first; going straight to the load would log a
  // warning for it.
  if (!std::filesystem::exists(Engine::Assets::Path(k_CrossPromoFile))) return url;
  std::string error;
  auto json = Engine::LoadConfigFile(k_CrossPromoFile, error);
  if (!json) {
    Engine::Log::Warn("{}", error);
    return url;
  }
  Engine::ConfigReader reader(*json, k_CrossPromoFile);
  // The text is passed on as it stands in the file; nothing here decodes it.
  reader.Read("VideoAdUrlBase64", url);
  if (!reader.Ok()) Engine::Log::Warn("{}", reader.Error());
  return url;
}

// Our own clip as Base64 text; empty (so the panel's preview stays blank) when it is not shipped.
std::string EmbeddedVideoAd() {
  std::ifstream in(Engine::Assets::Path(k_EmbeddedVideoAdFile), std::ios::binary);
  // A file that fails to open gives a stream already at its end, so the two iterators are equal
  // and the string comes out empty.
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Overlays one setting from the file. V needs a Key, a Value() and SetToDefaultValue(), so flags
// and numbers share this code. A key absent from the file leaves the built-in default alone.
template <typename V>
void ReadDefault(Engine::ConfigReader& i_Reader, V& io_Value) {
  if (!i_Reader.Has(io_Value.Key)) return;
  // Copied from the current value mainly for its type, which decides what kind of value Read
  // expects.
  auto value = io_Value.Value();
  i_Reader.Read(io_Value.Key, value);
  io_Value.SetToDefaultValue(value, false);
}

}  // namespace

void AddAdsManagers(Engine::Scene& i_Scene, Engine::GameObject* i_Root) {
  // Held by shared pointer because several components and the screen use it, with no single one as
  // its owner.
  auto client = std::make_shared<StandInMediationClient>(StandInMediationSettings::Instance(), AdsLogFile());
  Engine::GameObject* object = i_Scene.CreateGameObject("AdsManager", i_Root);
  auto* manager = object->AddComponent<AdsManager>();
  manager->RemoteConfigTimeoutSeconds = k_RemoteConfigTimeoutSeconds;
  AddMediation(i_Scene, *object).SetClient(client);
  object->AddComponent<StandInMediationClock>()->SetClient(client);
  StandInAdsScreen::Build(i_Scene, client);
  // The manager keeps a pointer to the preview, which lives in the scene rather than under the
  // manager's object.
  manager->AdsInterstitialPreview = &BuildAdsInterstitialPreview(i_Scene);
  BuildAdsScreensDummy(i_Scene);
  // The window gets one game and one line of text. The address is empty when the cross-promotion
  // file is missing or cannot be loaded.
  BuildCrossPromoVid(i_Scene, {PromotedGame()}, {"Balloons rise, darts fall: play Balloon Drift!"},
                     CrossPromoVideoAdUrl());
  BuildAdsDebugButtons(i_Scene, EmbeddedVideoAd());
}

// The object must already carry a RemoteSettingsManager, because the component is used below
// without a null check.
void ApplyShippedRemoteDefaults(Engine::GameObject& i_RemoteSettings) {
  std::string error;
  if (!std::filesystem::exists(Engine::Assets::Path(k_RemoteDefaultsFile))) return;
  auto json = Engine::LoadConfigFile(k_RemoteDefaultsFile, error);
  if (!json) {
    Engine::Log::Warn("{}", error);
    return;
  }
  Engine::ConfigReader reader(*json, k_RemoteDefaultsFile);
  // A reference, not a copy: the defaults have to land in the live manager's own settings.
  FirebaseRemoteConfigBase& remote = i_RemoteSettings.GetComponent<RemoteSettingsManager>()->FirebaseRemoteConfig;
  ReadDefault(reader, remote.IsAdsEnabled);
  ReadDefault(reader, remote.IsBannerEnabled);
  ReadDefault(reader, remote.IsInterstitialEnabled);
  ReadDefault(reader, remote.IsRewardVideosEnabled);
  ReadDefault(reader, remote.InterstitalSessionStartEnabled);
  ReadDefault(reader, remote.InterstitialLevelCompleteCounter);
  ReadDefault(reader, remote.InterstitialLevelFailedCounter);
  ReadDefault(reader, remote.InterstitialMinLevel);
  ReadDefault(reader, remote.RewardVideoCoolDown);
  ReadDefault(reader, remote.InterstitialCoolDown);
  ReadDefault(reader, remote.IsTestSuiteEnabled);
  // The reader is asked about errors once, after all the settings, so a bad entry does not keep
  // the later ones from being tried.
  if (!reader.Ok()) Engine::Log::Warn("{}", reader.Error());
}

}  // namespace Popfall
