/*
 * Loads the base menu settings and then the two fade times, all from the same node.
 */
#include "sdk/Config/MenuVariablesEditor.h"

namespace BrindleSDKSlim {

void MenuVariablesEditor::Read(Engine::ConfigReader& i_Reader) {
  MenuVariablesEditorBase::Read(i_Reader);
  i_Reader.Read("ScreenFadeInDuration", ScreenFadeInDuration);
  i_Reader.Read("ScreenFadeOutDuration", ScreenFadeOutDuration);
}

}  // namespace BrindleSDKSlim
