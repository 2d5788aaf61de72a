#pragma once

#include <string>
#include <utility>

#include "engine/Data/ConfigReader.h"

namespace Engine {
class Scene;
}

namespace BrindleSDKSlim {

// The debug switches of the game configuration. Every effective switch needs a development build
// with the debug mode on; templates are names of scene templates.
class DebugVariablesEditorBase {
 public:
  bool m_DebugMode = false;
  bool m_GodMode = false;
  bool m_EmulateLowFPS = false;
  std::pair<int, int> LowFPSValues{0, 0};
  std::string IPhoneXDiagramTemplate;
  std::string AdsDebugButtonsTemplate;
  bool m_ShowFPSCounter = false;
  std::string FPSCounterTemplate;
  bool m_ShowGameLoopButtons = false;
  std::string GameLoopButtonsTemplate;
  bool m_ShowMediationTester = false;
  std::string MediationTesterTemplate;

  bool DebugMode() const;
  bool GodMode() const { return DebugMode() && m_GodMode; }
  bool EmulateLowFPS() const { return DebugMode() && m_EmulateLowFPS; }
  bool ShowAdsDebugButtons() const { return DebugMode(); }
  bool ShowFPSCounter() const { return DebugMode() && m_ShowFPSCounter; }
  bool ShowGameLoopButtons() const { return DebugMode() && m_ShowGameLoopButtons; }
  void SetShowGameLoopButtons(bool i_Show) { m_ShowGameLoopButtons = i_Show; }
  bool ShowMediationTester() const { return DebugMode() && m_ShowMediationTester; }
  void SetShowMediationTester(bool i_Show) { m_ShowMediationTester = i_Show; }

  // Creates the debug objects whose switch is on and whose template exists.
  void InitOnGameManagerAwakeEvent(Engine::Scene& i_Scene) const;

  void Read(Engine::ConfigReader& i_Reader);
};

}  // namespace BrindleSDKSlim
