#pragma once

#include <string>

#include "engine/Core/Ref.h"
#include "sdk/Menus/Buttons/TweenData.h"
#include "sdk/Menus/Screens/MenuScreenBase.h"

namespace Engine {
class Text;
}

namespace Popfall {

// What the three level-end screens share: the level caption "Level ID", the late "No Thanks"
// timing of the menu record, and the rule that each opening resolves once. A player's choice and
// a rewarded video's answer can both arrive for one opening; only the first counts, and answers
// meant for an earlier opening count for nothing.
class LevelEndScreen : public BrindleSDKSlim::MenuScreenBase {
 public:
  // "关卡" and the level number, as on the HUD.
  static std::string LevelCaption(int i_Level);
  // When "No Thanks" shows and how it fades in.
  static BrindleSDKSlim::TweenData NoThanksTweenData();

  const Engine::Text* LevelNumber() const { return m_LevelNumber.Get(); }
  // This opening's choice has been made (or the screen is closed): its buttons count no more.
  bool IsResolved() const { return m_IsResolved; }
  // Counts openings and closings, so a late callback can tell whether its opening is still current.
  int Opening() const { return m_Opening; }

  void SetRefs() override;
  void OnEnable() override;
  void OnDisable() override;

 protected:
  // Claims this opening's choice; false when it has already been made.
  bool Resolve();
  void ShowLevelCaption();

 private:
  Engine::Ref<Engine::Text> m_LevelNumber;
  int m_Opening = 0;
  bool m_IsResolved = false;
};

}  // namespace Popfall
