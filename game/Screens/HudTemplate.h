#pragma once

namespace Engine {
class GameObject;
class Scene;
}  // namespace Engine

namespace Popfall {

inline constexpr int k_HudSortingOrder = 10;
inline constexpr const char* k_EarnMessageTemplate = "Collectable Earn Message";
inline constexpr const char* k_CollectableTokenTemplate = "Collectable Token";
inline constexpr const char* k_CoinTokenTemplate = "Coin Token";

// The HUD manager on its canvas (input area, level caption, money counter, progress bar) and the
// collectable manager with the world canvas of the earn messages, both under the managers root.
void BuildHud(Engine::Scene& i_Scene, Engine::GameObject* i_ManagersRoot);
// The pooled earn message and the counter's burst token.
void RegisterCollectableTemplates(Engine::Scene& i_Scene);

}  // namespace Popfall
