/*
 * Loads the settings asset section by section, each from its own child node. Shortcuts differ from
 * the rest: their group and action names are data, so the reader walks the keys it finds.
 */
#include "sdk/Config/GameSettings.h"

#include <string>
#include <utility>

namespace BrindleSDKSlim {

void GeneralSettings::Read(Engine::ConfigReader& i_Reader) {
  i_Reader.Read("SetSpecificCulture", SetSpecificCulture);
  i_Reader.Read("CultureName", CultureName);
  i_Reader.Read("GooglePlayId", GooglePlayId);
}

// Stored as {"Groups": {"<group>": {"<action name>": ["<key>", ...], ...}, ...}}.
void ShortcutsEditor::Read(Engine::ConfigReader& i_Reader) {
  Engine::ConfigReader groups = i_Reader.Child("Groups");
  for (const auto& group : groups.Object().items()) {
    Engine::ConfigReader groupReader = groups.Child(group.key());
    // The reference stays valid through the inner loop because ShortcutsGroup_ does not grow
    // there. The group's name itself is not stored.
    ShortcutsGroup& target = ShortcutsGroup_.emplace_back();
    for (const auto& shortcut : groupReader.Object().items()) {
      ShortcutsKeysCombination combination;
      // The key becomes the action and its list the keys: "Win": ["F1"] gives Action_ "Win" with
      // Keys holding "F1".
      combination.Action_ = shortcut.key();
      groupReader.Read(shortcut.key(), combination.Keys);
      target.Shortcuts.push_back(std::move(combination));
    }
  }
}

void GameSettings::Read(Engine::ConfigReader& i_Reader) {
  Engine::ConfigReader general = i_Reader.Child("General");
  General.Read(general);
  Engine::ConfigReader rateUs = i_Reader.Child("RateUs");
  RateUs.Read(rateUs);
  Engine::ConfigReader shortcuts = i_Reader.Child("Shortcuts");
  Shortcuts.Read(shortcuts);
}

}  // namespace BrindleSDKSlim
