#pragma once

namespace Engine {
class Scene;
class GameObject;
}  // namespace Engine

namespace BrindleSDKSlim {

class AnalyticsManagerBase;

// Configures the manager from the analytics settings asset and builds, under its object, the
// frame-rate sampler and the module list with the four service modules ("GameAnalytics",
// "AppMetrica", "AppsFlyer", "Facebook", in that order).
void BuildAnalyticsModules(Engine::Scene& i_Scene, AnalyticsManagerBase& i_Manager);

}  // namespace BrindleSDKSlim
