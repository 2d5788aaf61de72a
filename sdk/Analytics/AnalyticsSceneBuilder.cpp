/*
 * Copies the analytics settings into a manager and builds the child objects its events go to. Each
 * module gets its own object under "Modules" and joins the list there, and the manager receives
 * the finished list last.
 */
#include "sdk/Analytics/AnalyticsSceneBuilder.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "sdk/Analytics/AnalyticsManagerBase.h"
#include "sdk/Analytics/AnalyticsSettings.h"
#include "sdk/Analytics/FPSManager.h"

namespace BrindleSDKSlim {

namespace {

template <typename T>
T& AddModule(Engine::Scene& i_Scene, ModuleManager& i_List, const char* i_Name,
             const AnalyticsModuleEntry& i_Entry) {
  // A disabled module is still created and listed; its entry just sets the flag.
  T& module = *i_Scene.CreateGameObject(i_Name, &i_List.GetGameObject())->AddComponent<T>();
  module.SetIsModuleEnabled(i_Entry.Enabled);
  module.m_ModuleConfig().m_DisabledEvents.m_DisabledEvents = i_Entry.DisabledEvents;
  i_List.AddModule(module);
  // Returned so the caller can assign the service's own configuration, which therefore arrives
  // after the module has joined the list.
  return module;
}

}  // namespace

void BuildAnalyticsModules(Engine::Scene& i_Scene, AnalyticsManagerBase& i_Manager) {
  const AnalyticsSettings& settings = AnalyticsSettings::Instance();
  i_Manager.m_AnalyticsEnabled = settings.m_AnalyticsEnabled;
  i_Manager.m_IsCurrentLevelZeroBased = settings.m_IsCurrentLevelZeroBased;
  i_Manager.m_GlobalDisabledEvents.m_DisabledEvents = settings.m_GlobalDisabledEvents;
  i_Manager.GetGameObject().AddComponent<FPSManager>();

  Engine::GameObject* listObject = i_Scene.CreateGameObject("Modules", &i_Manager.GetGameObject());
  ModuleManager& list = *listObject->AddComponent<ModuleManager>();
  AddModule<Module_GameAnalytics>(i_Scene, list, "GameAnalytics", settings.GameAnalyticsModule)
      .m_GameAnalyticsConfig = settings.GameAnalytics;
  AddModule<Module_AppMetrica>(i_Scene, list, "AppMetrica", settings.AppMetricaModule).m_AppMetricaConfig =
      settings.AppMetrica;
  AddModule<Module_AppsFlyer>(i_Scene, list, "AppsFlyer", settings.AppsFlyerModule).m_AppsFlyerConfig =
      settings.AppsFlyer;
  AddModule<Module_Facebook>(i_Scene, list, "Facebook", settings.FacebookModule).m_FacebookConfig =
      settings.Facebook;
  // Assigned once the four modules are in place, so this function never exposes a half-filled list
  // through the manager.
  i_Manager.m_ModuleManager = Engine::Ref<ModuleManager>(&list);
}

}  // namespace BrindleSDKSlim
