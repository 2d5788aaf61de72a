#pragma once

namespace Engine {
class GameObject;
class Scene;
}  // namespace Engine

namespace Popfall {

// The ads manager under the managers root with the MAX adapter and its units, talking to the
// stand-in mediation client (its settings from the configuration, its call log "ads.jsonl" in the
// data directory), the window's test ads and banner, the interstitial's countdown, the mock
// screens of simulated ads, the hidden ads debug panel and the cross-promotion window.
void AddAdsManagers(Engine::Scene& i_Scene, Engine::GameObject* i_Root);

// The shipped values of the remote ad switches and pacing (config/RemoteDefaults.json): the
// defaults that hold until a remote value is stored.
void ApplyShippedRemoteDefaults(Engine::GameObject& i_RemoteSettings);

}  // namespace Popfall
