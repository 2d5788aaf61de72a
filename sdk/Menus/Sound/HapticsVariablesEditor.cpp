#include "sdk/Menus/Sound/HapticsVariablesEditor.h"

#include "engine/Tween/Tweens.h"
#include "sdk/Foundation/TweenIDsBase.h"
#include "sdk/Menus/Sound/HapticManager.h"

namespace BrindleSDKSlim {

void HapticsVariablesEditor::PlayHaptic(eHapticType i_HapticToPlay) {
  if (!m_IsHapticReady) return;
  m_IsHapticReady = false;
  HapticManager::Haptic(i_HapticToPlay);
  // A game reset kills tweens; this one must survive it or the cooldown would never end.
  Engine::Tweens::DelayedCall(m_DelayBetweenHaptics, [this] {
    m_IsHapticReady = true;
  }).SetId(TweenIDsBase::NoKillOnReset);
}

void HapticsVariablesEditor::Read(Engine::ConfigReader& i_Reader) {
  i_Reader.Read("m_DelayBetweenHaptics", m_DelayBetweenHaptics);
  i_Reader.Read("m_IsHapticReady", m_IsHapticReady);
}

}  // namespace BrindleSDKSlim
