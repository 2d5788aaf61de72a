/*
 * Copies the frame-rate sampler's latest average into a child text when it changes.
 */
#include "sdk/DebugPanels/FPSCounterDisplay.h"

#include <string>

#include "engine/Core/GameObject.h"
#include "sdk/Analytics/FPSManager.h"

namespace BrindleSDKSlim {

void FPSCounterDisplay::Awake() {
  m_Text = Engine::Ref<Engine::Text>(GetGameObject().GetComponentInChildren<Engine::Text>(true));
}

void FPSCounterDisplay::Update() {
  const int fps = FPSManager::FPSAverageLastUpdate;
  // m_Shown starts at -1, so a first reading of 0 is still written.
  if (!m_Text || fps == m_Shown) return;
  m_Shown = fps;
  m_Text->SetText("FPS " + std::to_string(fps));
}

}  // namespace BrindleSDKSlim
