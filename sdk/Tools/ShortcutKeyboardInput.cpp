/*
 * Turns the key combinations of the settings into bindings once at start. Each frame it then
 * passes the action name of every combination just completed to ShortcutsManager.
 */
#include "sdk/Tools/ShortcutKeyboardInput.h"

#include <algorithm>

#include "engine/Core/Log.h"
#include "engine/Input/Input.h"
#include "sdk/Config/GameConfigBase.h"
#include "sdk/Config/GameSettings.h"
#include "sdk/Tools/ShortcutsManager.h"

namespace BrindleSDKSlim {

void ShortcutKeyboardInput::Start() {
  m_Bindings.clear();
  for (const ShortcutsGroup& group : GameSettings::Instance().Shortcuts.ShortcutsGroup_) {
    for (const ShortcutsKeysCombination& combination : group.Shortcuts) {
      Binding binding{{}, combination.Action_};
      for (const std::string& name : combination.Keys) {
        const Engine::Key key = Engine::KeyFromName(name);
        // One unknown name drops the whole combination; without that key, the remaining ones alone
        // would fire the action.
        if (key == Engine::Key::Unknown) {
          Engine::Log::Warn("shortcut '{}': unknown key '{}' skipped", combination.Action_, name);
          binding.keys.clear();
          break;
        }
        binding.keys.push_back(key);
      }
      // Update reads keys.back() and end() - 1, so an empty list must never be stored.
      if (!binding.keys.empty()) m_Bindings.push_back(std::move(binding));
    }
  }
}

void ShortcutKeyboardInput::Update() {
  if (!ShortcutsManager::IsShortcutsEnable() || !GameConfigBase::Current().Debug.DebugMode()) return;
  for (const Binding& binding : m_Bindings) {
    // Key order matters: the last key has to go down after the others. With a single key the range
    // is empty and all_of is true.
    const bool held = std::all_of(binding.keys.begin(), binding.keys.end() - 1,
                                  [](Engine::Key i_Key) { return Engine::Input::GetKey(i_Key); });
    if (held && Engine::Input::GetKeyDown(binding.keys.back())) {
      ShortcutsManager::Instance().TriggerShortcut(binding.action);
    }
  }
}

}  // namespace BrindleSDKSlim
