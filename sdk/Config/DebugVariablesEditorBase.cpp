/*
 * Decides which debug switches count and spawns the debug objects behind them. Read fills the raw
 * fields, the getters combine them with DebugMode(), and InitOnGameManagerAwakeEvent goes by the
 * getters, so it needs the configuration to be read first.
 */
#include "sdk/Config/DebugVariablesEditorBase.h"

#include <vector>

#include "engine/Core/Log.h"
#include "engine/Core/Scene.h"
#include "engine/Platform/Platform.h"

namespace BrindleSDKSlim {

namespace {

void CreateDebugObject(Engine::Scene& i_Scene, bool i_Wanted, const std::string& i_Template) {
  if (!i_Wanted || i_Template.empty()) return;
  // Looked up before instantiating, so a misspelt template name costs a warning and the remaining
  // debug objects are still created.
  if (!i_Scene.HasTemplate(i_Template)) {
    Engine::Log::Warn("debug object template '{}' does not exist", i_Template);
    return;
  }
  i_Scene.Instantiate(i_Template);
}

}  // namespace

// The build check overrides the stored flag: outside a development build every getter based on
// this returns false.
bool DebugVariablesEditorBase::DebugMode() const {
  return m_DebugMode && Engine::Platform::IsDevelopmentBuild();
}

void DebugVariablesEditorBase::InitOnGameManagerAwakeEvent(Engine::Scene& i_Scene) const {
  CreateDebugObject(i_Scene, ShowFPSCounter(), FPSCounterTemplate);
  CreateDebugObject(i_Scene, ShowGameLoopButtons(), GameLoopButtonsTemplate);
  CreateDebugObject(i_Scene, ShowMediationTester(), MediationTesterTemplate);
  // These buttons have no switch of their own; under debug mode, an empty template name leaves
  // them out.
  CreateDebugObject(i_Scene, ShowAdsDebugButtons(), AdsDebugButtonsTemplate);
}

void DebugVariablesEditorBase::Read(Engine::ConfigReader& i_Reader) {
  i_Reader.Read("m_DebugMode", m_DebugMode);
  i_Reader.Read("m_GodMode", m_GodMode);
  i_Reader.Read("m_EmulateLowFPS", m_EmulateLowFPS);
  std::vector<int> lowFps;
  i_Reader.Read("LowFPSValues", lowFps);
  // Only a list of exactly two numbers is taken, so [20, 30] gives the pair (20, 30) while [20]
  // leaves it unchanged.
  if (lowFps.size() == 2) LowFPSValues = {lowFps[0], lowFps[1]};
  i_Reader.Read("IPhoneXDiagramTemplate", IPhoneXDiagramTemplate);
  i_Reader.Read("AdsDebugButtonsTemplate", AdsDebugButtonsTemplate);
  i_Reader.Read("m_ShowFPSCounter", m_ShowFPSCounter);
  i_Reader.Read("FPSCounterTemplate", FPSCounterTemplate);
  i_Reader.Read("m_ShowGameLoopButtons", m_ShowGameLoopButtons);
  i_Reader.Read("GameLoopButtonsTemplate", GameLoopButtonsTemplate);
  i_Reader.Read("m_ShowMediationTester", m_ShowMediationTester);
  i_Reader.Read("MediationTesterTemplate", MediationTesterTemplate);
}

}  // namespace BrindleSDKSlim
